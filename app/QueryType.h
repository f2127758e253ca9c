// SPDX-License-Identifier: MIT
#pragma once

// What the stroke-order query shows, as the item index of its group.
enum class QueryType {
    StrokeOrder = 0, // "查询笔顺": the stroke-order sheet
    Animation = 1,   // "动画演示"
    StrokeSteps = 2, // "逐笔显示"
};

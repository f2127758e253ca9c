// SPDX-License-Identifier: MIT
#pragma once

// The displays of the full-screen window, the items of its rg1 "类型".
enum class FullScreenDisplay { Sheet = 0, Animation = 1, StrokeSteps = 2 };

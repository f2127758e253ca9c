// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The em size at which the facts beside the query count strokes; the count
// does not depend on it, as the strokes are split from the design outline.
inline constexpr int FactsCountSize = 72;

// "yǒng · 5画": the reading (or readings, "cháng / zhǎng") and the stroke
// count of a character; only the
// count when the reading is unknown, nothing without strokes.
QString pinyinAndStrokeCount(const QString& pinyin, int strokes);

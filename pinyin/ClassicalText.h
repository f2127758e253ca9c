// SPDX-License-Identifier: MIT
#pragma once

#include "pinyin/ReadingText.h"

// Whether a text reads as classical verse or prose (古诗文), so that its
// characters take their classical readings: most of its characters stand in
// lines of five or seven, at least three of them (or it is a couplet without a
// word of a child's sentence: 在, 着, 他, 个…); or the particles of 文言
// (之 乎 者 也 矣 焉 哉 兮 曰 皆 乃, and 于 其 而 outside today's words) are
// frequent in it. Either way the particles
// of today's speech (的 们 吗 呢 吧 啊 呀 么 了 这) must be rare.
bool readsAsClassical(const QList<TextCharacter>& characters);

// SPDX-License-Identifier: MIT
#include "copybook/PageNumberFont.h"

#include "assets/AssetLoading.h"
#include "strokes/GlyphModel.h"

namespace {

constexpr qreal PageNumberSize = 14; // points

} // namespace

PageNumberOutline letterFontPageNumbers(const PrivateFonts& fonts) {
    return [&fonts](const QString& text, QPointF origin) {
        return glyphOutline(fonts, LetterFontFamily, text, PageNumberSize, origin);
    };
}

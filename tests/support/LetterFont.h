// SPDX-License-Identifier: MIT
#pragma once

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"

// The embedded letter font, loaded once for the whole test run, for tests
// that draw letters, digits, page numbers or pinyin.
inline const PrivateFonts& loadedLetterFont() {
    static const PrivateFonts fonts = [] {
        PrivateFonts loaded;
        LoadLetterFont(loaded);
        return loaded;
    }();
    return fonts;
}

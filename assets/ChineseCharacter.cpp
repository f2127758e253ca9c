// SPDX-License-Identifier: MIT
#include "assets/ChineseCharacter.h"

#include <array>

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

constexpr std::array ChineseCharacterRanges{
    CodePointRange{0x3400, 0x4DBF},   // extension A
    CodePointRange{0x4E00, 0x9FFF},   // unified ideographs
    CodePointRange{0xF900, 0xFAFF},   // compatibility ideographs
    CodePointRange{0x20000, 0x2EBEF}, // extensions B to F and I
    CodePointRange{0x2F800, 0x2FA1F}, // compatibility supplement
    CodePointRange{0x30000, 0x323AF}, // extensions G and H
};

} // namespace

bool isChineseCharacter(char32_t codePoint) {
    for (const CodePointRange& range : ChineseCharacterRanges)
        if (codePoint >= range.first && codePoint <= range.last)
            return true;
    return false;
}

// SPDX-License-Identifier: MIT
#include "copybook/CopybookText.h"

#include <QStringView>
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

QList<CopybookCharacter> copybookCharacters(const QString& text) {
    QList<CopybookCharacter> characters;
    for (qsizetype k = 0; k < text.size();) {
        const qsizetype start = k;
        char32_t codePoint = text[k].unicode();
        if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(text[k], text[k + 1]);
        k += codePoint > 0xFFFF ? 2 : 1;
        if (isChineseCharacter(codePoint))
            characters.append({text.mid(start, k - start), start});
    }
    return characters;
}

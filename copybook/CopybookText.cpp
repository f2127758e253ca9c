// SPDX-License-Identifier: MIT
#include "copybook/CopybookText.h"

#include "assets/ChineseCharacter.h"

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

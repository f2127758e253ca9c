// SPDX-License-Identifier: MIT
#include "copybook/CopybookText.h"

#include "assets/ChineseCharacter.h"
#include "assets/TextCharacters.h"

QList<CopybookCharacter> copybookCharacters(const QString& text) {
    QList<CopybookCharacter> characters;
    for (qsizetype k = 0; k < text.size(); k += characterLengthAt(text, k))
        if (isChineseCharacter(codePointAt(text, k)))
            characters.append({text.mid(k, characterLengthAt(text, k)), k});
    return characters;
}

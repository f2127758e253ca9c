// SPDX-License-Identifier: MIT
#include "assets/TextCharacters.h"

QStringList splitCharacters(QStringView text) {
    QStringList characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = characterLengthAt(text, at);
        characters << text.sliced(at, length).toString();
        at += length;
    }
    return characters;
}

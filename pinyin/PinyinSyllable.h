// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// Pinyin syllables as the program writes them: tone marks on the vowel
// ("zhǎng"), ü written as such, the neutral tone unmarked ("ma").

// The tone of a marked syllable: 1 to 4, 0 for the neutral tone.
int toneOf(QStringView syllable);

// The syllable with its tone mark removed ("zhǎng" → "zhang").
QString toneless(QStringView syllable);

// The syllable with the given tone (0 for neutral) on the vowel that carries
// it: a or e first, o of "ou", else the last vowel.
QString withTone(QStringView syllable, int tone);

// A reading as a teacher may type it, "zhǎng", "zhang3", "lv4" or "lü4", in
// the program's form; empty when it is not one syllable of Latin letters with
// at most one tone digit (1 to 4, or 5 or 0 for neutral) at its end.
QString normalizedSyllable(QStringView typed);

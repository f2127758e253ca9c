// SPDX-License-Identifier: MIT
#include "pinyin/PinyinSyllable.h"

#include <QRegularExpression>
#include <array>

namespace {

// Each vowel in its five forms: neutral, then tones 1 to 4; 0 where Unicode
// has no such letter, and the letter is then followed by the tone's combining
// mark (欸 ê̄).
constexpr std::array<std::array<char16_t, 5>, 7> kVowels{{
    {u'a', u'ā', u'á', u'ǎ', u'à'},
    {u'e', u'ē', u'é', u'ě', u'è'},
    {u'i', u'ī', u'í', u'ǐ', u'ì'},
    {u'o', u'ō', u'ó', u'ǒ', u'ò'},
    {u'u', u'ū', u'ú', u'ǔ', u'ù'},
    {u'ü', u'ǖ', u'ǘ', u'ǚ', u'ǜ'},
    {u'ê', 0, u'ế', 0, u'ề'},
}};

// The syllabic nasals of interjections (呒 ḿ, 嗯 ňg) in the tones they are
// written with; 0 where Unicode has no such letter, and the letter is then
// followed by the tone's combining mark (呣 m̀).
constexpr std::array<std::array<char16_t, 5>, 2> kNasals{{
    {u'm', 0, u'ḿ', 0, 0},
    {u'n', 0, u'ń', u'ň', u'ǹ'},
}};

// The combining tone marks, tones 1 to 4.
constexpr std::array<char16_t, 5> kCombiningTones{0, u'\u0304', u'\u0301', u'\u030C', u'\u0300'};

int combiningTone(QChar mark) {
    for (int tone = 1; tone < 5; ++tone)
        if (kCombiningTones[tone] == mark.unicode())
            return tone;
    return 0;
}

template <std::size_t Rows>
std::pair<int, int> rowOf(const std::array<std::array<char16_t, 5>, Rows>& table, QChar letter) {
    for (int row = 0; row < int(Rows); ++row)
        for (int tone = 0; tone < 5; ++tone)
            if (table[row][tone] && table[row][tone] == letter.unicode())
                return {row, tone};
    return {-1, 0};
}

// The vowel row and tone of a letter; row −1 for a consonant.
std::pair<int, int> vowelOf(QChar letter) {
    return rowOf(kVowels, letter);
}

// A vowel's row and tone, or a syllabic nasal's as a row past the vowels.
std::pair<int, int> markedOf(QChar letter) {
    if (const auto vowel = vowelOf(letter); vowel.first >= 0)
        return vowel;
    const auto [row, tone] = rowOf(kNasals, letter);
    return {row >= 0 ? int(kVowels.size()) + row : -1, tone};
}

QChar plainOf(int markedRow) {
    return markedRow < int(kVowels.size()) ? QChar(kVowels[markedRow][0])
                                           : QChar(kNasals[markedRow - kVowels.size()][0]);
}

qsizetype toneVowelIndex(const QString& plain) {
    for (const QChar first : {QChar(u'a'), QChar(u'e')})
        if (const qsizetype at = plain.indexOf(first); at >= 0)
            return at;
    if (const qsizetype at = plain.indexOf(QStringLiteral("ou")); at >= 0)
        return at;
    for (qsizetype i = plain.size() - 1; i >= 0; --i)
        if (vowelOf(plain[i]).first >= 0)
            return i;
    return -1;
}

} // namespace

int toneOf(QStringView syllable) {
    for (const QChar letter : syllable) {
        if (const auto [row, tone] = markedOf(letter); row >= 0 && tone > 0)
            return tone;
        if (const int tone = combiningTone(letter))
            return tone;
    }
    return 0;
}

QString toneless(QStringView syllable) {
    QString plain;
    plain.reserve(syllable.size());
    for (const QChar letter : syllable) {
        const auto [row, tone] = markedOf(letter);
        if (!combiningTone(letter))
            plain.append(row >= 0 ? plainOf(row) : letter);
    }
    return plain;
}

QString withTone(QStringView syllable, int tone) {
    QString plain = toneless(syllable);
    if (tone <= 0 || tone >= 5)
        return plain;
    // The letter's own marked form, else the letter and the combining mark.
    auto mark = [&](qsizetype at, char16_t marked) {
        if (marked)
            plain[at] = QChar(marked);
        else
            plain.insert(at + 1, QChar(kCombiningTones[tone]));
    };
    if (const qsizetype at = toneVowelIndex(plain); at >= 0)
        mark(at, kVowels[vowelOf(plain[at]).first][tone]);
    else if (const qsizetype nasal = plain.indexOf(QRegularExpression(QStringLiteral("[mn]")));
             nasal >= 0)
        mark(nasal, kNasals[plain[nasal] == u'm' ? 0 : 1][tone]);
    return plain;
}

QString normalizedSyllable(QStringView typed) {
    QStringView letters = typed;
    int digitTone = -1;
    if (!letters.isEmpty() && letters.back().isDigit()) {
        digitTone = letters.back().digitValue();
        letters.chop(1);
        if (digitTone > 5)
            return {};
    }
    QString plain;
    int markedTone = 0;
    for (const QChar letter : letters) {
        const QChar lower = letter.toLower();
        if (const int combining = combiningTone(lower)) {
            // Only ê and a syllabic nasal are written with a combining mark.
            if (plain.isEmpty() ||
                (plain.back() != u'm' && plain.back() != u'n' && plain.back() != u'ê') ||
                markedTone > 0 || digitTone >= 0)
                return {};
            markedTone = combining;
        } else if (const auto [row, tone] = markedOf(lower); row >= 0) {
            if (tone > 0 && (markedTone > 0 || digitTone >= 0))
                return {};
            markedTone = tone > 0 ? tone : markedTone;
            plain.append(plainOf(row));
        } else if (lower == u'v') {
            plain.append(QChar(u'ü'));
        } else if (lower >= u'a' && lower <= u'z') {
            plain.append(lower);
        } else {
            return {};
        }
    }
    static const QRegularExpression syllabicNasal(QStringLiteral("^h?(m|ng?)$"));
    if (plain.isEmpty() || (toneVowelIndex(plain) < 0 && !syllabicNasal.match(plain).hasMatch()))
        return {};
    const int tone = digitTone >= 0 ? digitTone % 5 : markedTone;
    return withTone(plain, tone);
}

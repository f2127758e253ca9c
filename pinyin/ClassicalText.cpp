// SPDX-License-Identifier: MIT
#include "pinyin/ClassicalText.h"

#include <string_view>

namespace {

constexpr std::u16string_view kModernParticles = u"的们吗呢吧啊呀么了这";
// What a child's sentence of five holds and a couplet of verse hardly does.
constexpr std::u16string_view kModernWords = u"着很在您他她它个那";
constexpr std::u16string_view kClassicalParticles = u"乎者也矣焉哉兮曰皆乃";

bool isOneOf(char32_t code, std::u16string_view set) {
    return code <= 0xFFFF && set.find(char16_t(code)) != std::u16string_view::npos;
}

// Words of 文言 that today's Chinese keeps only in words of its own: 之 but
// not 之一, 之间; 于 but not 对于, 位于, 于是; 其 but not 其中, 其他; 而 but
// not 而且, 然而.
struct ClassicalWord {
    char16_t word;
    std::u16string_view modernBefore; // the characters of today's words before it
    std::u16string_view modernAfter;  // and after it
};
constexpr ClassicalWord kClassicalWords[] = {
    {u'之', u"", u"一间后前中外内下上际类"},
    {u'于', u"对由关位等属处在至终基鉴急善便免过", u"是"},
    {u'其', u"尤极与", u"中他它实余次"},
    {u'而', u"然因从进反继甚转", u"且是已言"},
};

bool isClassicalWord(char32_t code, char32_t before, char32_t after) {
    for (const ClassicalWord& w : kClassicalWords)
        if (code == w.word)
            return !isOneOf(before, w.modernBefore) && !isOneOf(after, w.modernAfter);
    return false;
}

} // namespace

bool readsAsClassical(const QList<TextCharacter>& characters) {
    const qsizetype total = characters.size();
    if (total == 0)
        return false;
    qsizetype modern = 0, modernWords = 0, classical = 0, inVerseLines = 0, verseLines = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const char32_t code = characters[i].code;
        modern += isOneOf(code, kModernParticles);
        modernWords += isOneOf(code, kModernWords);
        const char32_t next =
            i + 1 < total && characters[i + 1].joinsPrevious ? characters[i + 1].code : 0;
        const char32_t previous = i > 0 && characters[i].joinsPrevious ? characters[i - 1].code : 0;
        classical += isOneOf(code, kClassicalParticles) || isClassicalWord(code, previous, next);
    }
    for (qsizetype begin = 0; begin < total;) {
        qsizetype end = begin + 1;
        while (end < total && characters[end].joinsPrevious)
            ++end;
        if (end - begin == 5 || end - begin == 7) {
            ++verseLines;
            inVerseLines += end - begin;
        }
        begin = end;
    }
    if (modern * 25 > total)
        return false;
    // Three lines of verse or more (咏鹅, a 绝句), or a couplet and nothing else that has no
    // word of a child's sentence (小鸟在唱歌，小鱼在游泳 is no verse).
    const bool verse = (verseLines >= 3 && inVerseLines * 5 >= total * 3) ||
                       (verseLines >= 2 && inVerseLines == total && modern + modernWords == 0);
    const bool prose = classical >= 2 && classical * 20 >= total && modern * 2 < classical;
    return verse || prose;
}

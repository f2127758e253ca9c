// SPDX-License-Identifier: MIT
#include "pinyin/ClassicalText.h"

#include <string_view>

namespace {

constexpr std::u16string_view kModernParticles = u"的们吗呢吧啊呀么";
constexpr std::u16string_view kClassicalParticles = u"乎者也矣焉哉兮曰";
// 之 is classical, but not in today's 之一, 之间, 之后, 之前, 之中, 之外, 之内, 之下, 之上.
constexpr std::u16string_view kModernAfterZhi = u"一间后前中外内下上";

bool isOneOf(char32_t code, std::u16string_view set) {
    return code <= 0xFFFF && set.find(char16_t(code)) != std::u16string_view::npos;
}

} // namespace

bool readsAsClassical(const QList<TextCharacter>& characters) {
    const qsizetype total = characters.size();
    if (total == 0)
        return false;
    qsizetype modern = 0, classical = 0, inVerseLines = 0, verseLines = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const char32_t code = characters[i].code;
        modern += isOneOf(code, kModernParticles);
        const char32_t next =
            i + 1 < total && characters[i + 1].joinsPrevious ? characters[i + 1].code : 0;
        classical += isOneOf(code, kClassicalParticles) ||
                     (code == U'之' && !isOneOf(next, kModernAfterZhi));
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
    const bool verse = verseLines >= 2 && inVerseLines * 5 >= total * 3;
    const bool prose = classical >= 2 && classical * 20 >= total && modern * 2 < classical;
    return verse || prose;
}

// SPDX-License-Identifier: MIT
#include "pinyin/TextPinyin.h"

#include "assets/CharacterData.h"
#include "pinyin/PinyinSyllable.h"
#include "pinyin/WordDictionary.h"

#include <algorithm>

namespace {

// Characters before which 子 keeps its full tone (孔子, 男子, 电子).
constexpr std::u16string_view kFullToneBeforeZi =
    u"孔孟老庄荀墨韩男女电分原质粒因离光种卵君天弟学才母父妻孝臣诸赤游瓜莲之其太庶嫡次幼王世一二三"
    u"四五六七八九十";
// Kinship terms whose doubled form reads the second syllable neutral (妈妈).
constexpr std::u16string_view kKinship = u"妈爸哥姐弟妹爷奶姥叔伯舅婶姑姨婆公娘嫂";
constexpr std::u16string_view kDigits = u"〇零一二三四五六七八九十两";
constexpr std::u16string_view kPeople = u"我你他她它们谁";
// What counts animals with 只 zhī (一只, 几只, 这只); elsewhere 只 is zhǐ (only).
constexpr std::u16string_view kBeforeMeasureWord = u"一二三四五六七八九十两几每这那哪半单";

bool isOneOf(char32_t code, std::u16string_view set) {
    return code <= 0xFFFF && set.find(char16_t(code)) != std::u16string_view::npos;
}

struct Segment {
    qsizetype length = 1;  // in characters
    QStringView syllables; // from the dictionary; empty for a single character on its own
};

// One run of characters that stand together in the text.
class Run {
public:
    Run(const QList<TextCharacter>& all, qsizetype begin, qsizetype end)
        : m_chars(all.begin() + begin, all.begin() + end) {
        m_offsets.reserve(m_chars.size() + 1);
        for (const TextCharacter& c : m_chars) {
            m_offsets.append(m_text.size());
            m_text.append(QString::fromUcs4(&c.code, 1));
        }
        m_offsets.append(m_text.size());
    }

    QStringList read(const PinyinOptions& options) const {
        QStringList readings(m_chars.size());
        qsizetype at = 0;
        for (const Segment& segment : segments()) {
            const QList<QStringView> syllables = segment.syllables.split(u' ');
            for (qsizetype k = 0; k < segment.length; ++k, ++at)
                readings[at] =
                    segment.syllables.isEmpty() ? characterReading(at) : syllables[k].toString();
        }
        applyOneAndBu(readings, options);
        for (qsizetype i = 0; i < m_chars.size(); ++i)
            if (!m_chars[i].forcedReading.isEmpty())
                readings[i] = m_chars[i].forcedReading;
        return readings;
    }

private:
    char32_t code(qsizetype i) const { return i >= 0 && i < m_chars.size() ? m_chars[i].code : 0; }

    // A word agrees with every reading forced inside it.
    bool agrees(qsizetype at, qsizetype length, QStringView syllables) const {
        qsizetype k = 0;
        for (const QStringView syllable : syllables.split(u' ')) {
            const QString& forced = m_chars[at + k++].forcedReading;
            if (!forced.isEmpty() && forced != syllable)
                return false;
        }
        return k == length;
    }

    // The segmentation with the greatest sum of squared word lengths (single
    // characters count 1), so one long word beats two short ones; among equals
    // the one with fewer pieces.
    QList<Segment> segments() const {
        const qsizetype n = m_chars.size();
        const WordDictionary& dictionary = WordDictionary::embedded();
        struct Best {
            qint64 score = -1;
            qsizetype pieces = 0;
            Segment last;
        };
        QList<Best> best(n + 1);
        best[0].score = 0;
        for (qsizetype end = 1; end <= n; ++end) {
            for (qsizetype length = 1; length <= end; ++length) {
                const qsizetype begin = end - length;
                const qsizetype units = m_offsets[end] - m_offsets[begin];
                if (units > dictionary.longestWord())
                    break;
                Segment segment{length, {}};
                {
                    const QStringView word = QStringView(m_text).sliced(m_offsets[begin], units);
                    segment.syllables = dictionary.find(word);
                    if (!segment.syllables.isEmpty() && !agrees(begin, length, segment.syllables))
                        segment.syllables = {};
                }
                if (length > 1 && segment.syllables.isEmpty())
                    continue;
                const qint64 score = best[begin].score + length * length;
                const qsizetype pieces = best[begin].pieces + 1;
                if (score > best[end].score ||
                    (score == best[end].score && pieces < best[end].pieces))
                    best[end] = {score, pieces, segment};
            }
        }
        QList<Segment> result;
        for (qsizetype end = n; end > 0; end -= best[end].last.length)
            result.prepend(best[end].last);
        return result;
    }

    // The reading of a character that no word covers.
    QString characterReading(qsizetype i) const {
        const char32_t c = code(i);
        const QStringList readings = readingsOf(c);
        if (readings.isEmpty())
            return {};
        const char32_t before = code(i - 1);
        switch (c) {
        case U'得': // a complement follows the verb: 跑得快; after a person it is the verb: 他得了
            return before && !isOneOf(before, kPeople) ? QStringLiteral("de") : readings.front();
        case U'地': // an adverbial, typically doubled: 慢慢地, 高高兴兴地
            return before && (before == code(i - 2) || before == code(i - 3)) ? QStringLiteral("de")
                                                                              : readings.front();
        case U'什': // 什 is shén only in 什么; elsewhere, as in names, shí
            return code(i + 1) == U'么' ? readings.front() : QStringLiteral("shí");
        case U'只':
            return isOneOf(before, kBeforeMeasureWord) ? QStringLiteral("zhī")
                                                       : QStringLiteral("zhǐ");
        case U'量': // an amount after a noun (质量, 雨量); to measure only on its own
            return before ? QStringLiteral("liàng") : readings.front();
        case U'子':
            return before && !isOneOf(before, kFullToneBeforeZi) ? QStringLiteral("zi")
                                                                 : readings.front();
        default:
            break;
        }
        if (before == c && isOneOf(c, kKinship) && code(i - 2) != c)
            return toneless(readings.front());
        return readings.front();
    }

    // 一 and 不 in their base tones, or changed before the next syllable.
    void applyOneAndBu(QStringList& readings, const PinyinOptions& options) const {
        for (qsizetype i = 0; i < m_chars.size(); ++i) {
            const char32_t c = code(i);
            if (c != U'一' && c != U'不')
                continue;
            const QString base = c == U'一' ? QStringLiteral("yī") : QStringLiteral("bù");
            if (readings[i] != toneless(base) || !options.toneSandhi)
                readings[i] = base;
            if (!options.toneSandhi)
                continue;
            const char32_t before = code(i - 1), after = code(i + 1);
            if (!after)
                continue;                    // at the end: 统一, 说不
            if (before && before == after) { // 看一看, 是不是
                readings[i] = toneless(base);
                continue;
            }
            if (c == U'一' &&
                (before == U'第' || before == U'年' || before == U'月' ||
                 isOneOf(before, kDigits) || (isOneOf(after, kDigits) && after != U'一') ||
                 (after == U'年' && code(i + 2) == U'级')))
                continue; // ordinals, numbers and dates: 第一, 十一, 一九, 一年级, 年一月一日
            const int next = toneOf(readings[i + 1]);
            if (next == 4 || (next == 0 && c == U'一' && !readings[i + 1].isEmpty()))
                readings[i] = withTone(base, 2);
            else if (c == U'一')
                readings[i] = withTone(base, 4);
        }
    }

    QList<TextCharacter> m_chars;
    QString m_text;
    QList<qsizetype> m_offsets;
};

} // namespace

QStringList pinyinInContext(const QList<TextCharacter>& characters, const PinyinOptions& options) {
    QStringList readings;
    readings.reserve(characters.size());
    for (qsizetype begin = 0; begin < characters.size();) {
        qsizetype end = begin + 1;
        while (end < characters.size() && characters[end].joinsPrevious)
            ++end;
        readings += Run(characters, begin, end).read(options);
        begin = end;
    }
    return readings;
}

QStringList pinyinOfText(QStringView text, const PinyinOptions& options) {
    return pinyinInContext(readReadingText(text).characters, options);
}

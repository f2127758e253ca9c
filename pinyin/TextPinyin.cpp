// SPDX-License-Identifier: MIT
#include "pinyin/TextPinyin.h"

#include "assets/CharacterData.h"
#include "pinyin/ClassicalText.h"
#include "pinyin/PinyinSyllable.h"
#include "pinyin/WordDictionary.h"

#include <algorithm>
#include <optional>

namespace {

// Characters before which 子 keeps its full tone (孔子, 男子, 电子).
constexpr std::u16string_view kFullToneBeforeZi =
    u"孔孟老庄荀墨韩男女电分原质粒因离光种卵君天弟学才母父妻孝臣诸赤游瓜莲之其太庶嫡次幼王世一二三"
    u"四五六七八九十";
// Particles of speech, neutral in verse too.
constexpr std::u16string_view kSpokenParticles = u"吧啦呢吗啊呀么嘛哩哦呗";
// Kinship terms whose doubled form reads the second syllable neutral (妈妈).
constexpr std::u16string_view kKinship = u"妈爸哥姐弟妹爷奶姥叔伯舅婶姑姨婆公娘嫂";
constexpr std::u16string_view kDigits = u"〇零一二三四五六七八九十两";
constexpr std::u16string_view kPeople = u"我你他她它们谁";
// What counts animals with 只 zhī (一只, 几只, 这只); elsewhere 只 is zhǐ (only).
constexpr std::u16string_view kBeforeMeasureWord = u"一二三四五六七八九十两几每这那哪半单";
// Who or what may be followed by 得 děi (must): 我得走了, 就得去.
constexpr std::u16string_view kBeforeMust = u"我你他她它们谁就还也都可总只非";
// What follows 得 děi: the verb or adverb of what must be done.
constexpr std::u16string_view kAfterMust = u"去走回赶先早马好要多再准把给跟自";

// Polyphones as measure words after a number: 一行 háng, 一曲 qǔ, 一处 chù.
struct Reading {
    char32_t code;
    const char16_t* pinyin;
};
constexpr Reading kMeasureWords[] = {
    {U'行', u"háng"},  {U'曲', u"qǔ"},  {U'处', u"chù"},   {U'间', u"jiān"},
    {U'种', u"zhǒng"}, {U'担', u"dàn"}, {U'卷', u"juàn"},  {U'场', u"chǎng"},
    {U'攒', u"cuán"},  {U'阙', u"què"}, {U'重', u"chóng"},
};
// Verbs in 数一数, 量了量: the reading of the verb, not of the noun.
constexpr Reading kDoubledVerbs[] = {
    {U'数', u"shǔ"},  {U'量', u"liáng"}, {U'转', u"zhuàn"}, {U'称', u"chēng"},
    {U'扇', u"shān"}, {U'卷', u"juǎn"},  {U'削', u"xiāo"},  {U'缝', u"féng"},
};

const char16_t* readingIn(const Reading* table, qsizetype size, char32_t code) {
    for (qsizetype i = 0; i < size; ++i)
        if (table[i].code == code)
            return table[i].pinyin;
    return nullptr;
}
template <qsizetype N> const char16_t* readingIn(const Reading (&table)[N], char32_t code) {
    return readingIn(table, N, code);
}

bool isOneOf(char32_t code, std::u16string_view set) {
    return code <= 0xFFFF && set.find(char16_t(code)) != std::u16string_view::npos;
}

struct Segment {
    qsizetype length = 1;  // in characters
    QStringView syllables; // from a dictionary; empty for a single character on its own
};

// A 儿 that the words read "r" joins the syllable before it: 一会儿 yí huìr.
void joinErhua(QStringList& readings) {
    for (qsizetype i = 1; i < readings.size(); ++i)
        if (readings[i] == u"r" && !readings[i - 1].isEmpty()) {
            readings[i - 1] += u'r';
            readings[i].clear();
        }
}

// One run of characters that stand together in the text.
class Run {
public:
    Run(const QList<TextCharacter>& all, qsizetype begin, qsizetype end, bool classical)
        : m_chars(all.begin() + begin, all.begin() + end), m_classical(classical) {
        m_offsets.reserve(m_chars.size() + 1);
        for (const TextCharacter& c : m_chars) {
            m_offsets.append(m_text.size());
            m_text.append(QString::fromUcs4(&c.code, 1));
        }
        m_offsets.append(m_text.size());
    }

    QStringList read(const PinyinOptions& options) const {
        QStringList readings(m_chars.size());
        m_wordEnd.fill(false, m_chars.size());
        m_afterWord.fill(false, m_chars.size());
        qsizetype at = 0;
        for (const Segment& segment : segments()) {
            const QList<QStringView> syllables = segment.syllables.split(u' ');
            if (segment.length > 1) {
                m_wordEnd[at + segment.length - 1] = true;
                if (at + segment.length < m_chars.size())
                    m_afterWord[at + segment.length] = true;
            }
            for (qsizetype k = 0; k < segment.length; ++k, ++at)
                readings[at] =
                    segment.syllables.isEmpty() ? characterReading(at) : syllables[k].toString();
        }
        if (m_classical)
            giveNeutralSyllablesTheirTones(readings);
        applyOneAndBu(readings, options);
        for (qsizetype i = 0; i < m_chars.size(); ++i)
            if (!m_chars[i].forcedReading.isEmpty())
                readings[i] = m_chars[i].forcedReading;
        joinErhua(readings);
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
        const WordDictionary& classical = WordDictionary::classical();
        const qsizetype longest =
            qMax(dictionary.longestWord(), m_classical ? classical.longestWord() : 0);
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
                if (units > longest)
                    break;
                Segment segment{length, {}};
                if (length > 1) {
                    const QStringView word = QStringView(m_text).sliced(m_offsets[begin], units);
                    segment.syllables = m_classical ? classical.find(word) : QStringView();
                    if (segment.syllables.isEmpty())
                        segment.syllables = dictionary.find(word);
                    if (!segment.syllables.isEmpty() &&
                        (!agrees(begin, length, segment.syllables) ||
                         erhuaBeforeAWord(end, segment.syllables)))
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

    // A word ending in the 儿化 r (这儿, 玩儿) whose 儿 begins a word with the
    // next character (这儿童 is 这 + 儿童, 事儿子 is 事 + 儿子).
    bool erhuaBeforeAWord(qsizetype end, QStringView syllables) const {
        if (!syllables.endsWith(u" r") || end >= m_chars.size())
            return false;
        const QStringView er =
            QStringView(m_text).sliced(m_offsets[end - 1], m_offsets[end + 1] - m_offsets[end - 1]);
        return !WordDictionary::embedded().find(er).isEmpty();
    }

    // The reading of a character that no word covers.
    QString characterReading(qsizetype i) const {
        const char32_t c = code(i);
        const QStringList readings = readingsOf(c);
        if (readings.isEmpty())
            return {};
        const char32_t before = code(i - 1), after = code(i + 1);
        if (m_classical) {
            const QStringView classical = WordDictionary::classical().find(
                QStringView(m_text).sliced(m_offsets[i], m_offsets[i + 1] - m_offsets[i]));
            if (!classical.isEmpty())
                return classical.toString();
        }
        if (const char16_t* measure = readingIn(kMeasureWords, c);
            measure && isOneOf(before, kBeforeMeasureWord))
            return QString::fromUtf16(measure);
        // 数一数, 量了量: the same verb on either side of 一 or 了.
        if (const char16_t* verb = readingIn(kDoubledVerbs, c);
            verb && ((code(i + 2) == c && (after == U'一' || after == U'了')) ||
                     (code(i - 2) == c && (before == U'一' || before == U'了'))))
            return QString::fromUtf16(verb);
        switch (c) {
        case U'得': // must: 我得走了; a complement follows the verb: 跑得快; the verb: 他得了
            if (isOneOf(before, kBeforeMust) && isOneOf(after, kAfterMust))
                return QStringLiteral("děi");
            return before && !isOneOf(before, kPeople) ? QStringLiteral("de") : readings.front();
        case U'地': // an adverbial, doubled or after a word: 慢慢地, 高高兴兴地, 着急地
            return before && (before == code(i - 2) || before == code(i - 3) || m_afterWord[i])
                       ? QStringLiteral("de")
                       : readings.front();
        case U'什': // 什 is shén only in 什么; elsewhere, as in names, shí
            return code(i + 1) == U'么' ? readings.front() : QStringLiteral("shí");
        case U'只':
            return isOneOf(before, kBeforeMeasureWord) ? QStringLiteral("zhī")
                                                       : QStringLiteral("zhǐ");
        case U'量': // an amount after a noun (质量, 雨量); to measure only on its own
            return before ? QStringLiteral("liàng") : readings.front();
        case U'啦': // the particle (好啦好啦); doubled, a sound: 啦啦啦
            return before == c || after == c ? QStringLiteral("lā") : readings.front();
        case U'哩': // the particle ends a phrase: 来哩; elsewhere a mile or a name: 英哩
            return after ? QStringLiteral("lǐ") : readings.front();
        case U'仔': // after a word's first syllable: 牛仔, 幼仔, 湾仔 (仔细 is a word)
            return before ? QStringLiteral("zǎi") : readings.front();
        case U'朴': // beginning a name outside the words (朴素, 质朴): the family name Piáo
            return !before && after ? QStringLiteral("piáo") : readings.front();
        case U'覃': // the family name Qín; after a name's first character, Tán (郑覃, 毛泽覃)
            return before && !m_afterWord[i] ? QStringLiteral("tán") : readings.front();
        case U'肖': // in text outside the words (生肖, 肖像): the family name, names from abroad
            return before || after ? QStringLiteral("xiāo") : readings.front();
        case U'卷': // a volume on its own between other text: 《隋书》卷四
            return !before && !after ? QStringLiteral("juàn") : plainReading(i, readings);
        case U'莞': // wǎn only in 莞尔; elsewhere the places 东莞, 莞城
            return after == U'尔' ? readings.front() : QStringLiteral("guǎn");
        case U'弄': // a lane on its own between numbers: 武康路40弄1号
            return !before && !after ? QStringLiteral("lòng") : plainReading(i, readings);
        case U'子':
            return before && !isOneOf(before, kFullToneBeforeZi) ? QStringLiteral("zi")
                                                                 : readings.front();
        default:
            break;
        }
        return plainReading(i, readings);
    }

    // What no rule decides: the neutral second syllable of 妈妈, else the
    // character's reading in running text where that is not its reading alone.
    QString plainReading(qsizetype i, const QStringList& readings) const {
        const char32_t c = code(i);
        if (code(i - 1) == c && isOneOf(c, kKinship) && code(i - 2) != c)
            return toneless(readings.front());
        const QStringView inText = WordDictionary::embedded().find(
            QStringView(m_text).sliced(m_offsets[i], m_offsets[i + 1] - m_offsets[i]));
        return inText.isEmpty() ? readings.front() : inText.toString();
    }

    // Verse has no neutral tones: 葡萄 pú táo, 妃子 fēi zǐ, each the toned
    // reading of the same spelling; the particles of speech keep theirs.
    void giveNeutralSyllablesTheirTones(QStringList& readings) const {
        for (qsizetype i = 0; i < readings.size(); ++i) {
            if (readings[i].isEmpty() || readings[i] == u"r" || toneOf(readings[i]) != 0 ||
                isOneOf(code(i), kSpokenParticles))
                continue;
            for (const QString& reading : readingsOf(code(i)))
                if (toneOf(reading) != 0 && toneless(reading) == readings[i]) {
                    readings[i] = reading;
                    break;
                }
        }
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
            if (!after || (c == U'一' && m_wordEnd[i]))
                continue; // at the end of the text or of a word: 统一, 唯一的, 说不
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
            if (next == 0 && c == U'一' && !readings[i + 1].isEmpty()) {
                // Before a particle 一 is the number on its own: 万里挑一的,
                // 就剩一了 (yī); 一个 read ge is yí as 一个 gè is.
                if (after == U'个')
                    readings[i] = withTone(base, 2);
                continue;
            }
            if (next == 4)
                readings[i] = withTone(base, 2);
            else if (c == U'一')
                readings[i] = withTone(base, 4);
        }
    }

    QList<TextCharacter> m_chars;
    bool m_classical = false;
    QString m_text;
    QList<qsizetype> m_offsets;
    // Of the segmentation being read: the last character of a word of two or
    // more, and a character right after one.
    mutable QList<bool> m_wordEnd, m_afterWord;
};

} // namespace

ReadingRegister readingRegisterOption(bool classical, bool modern, QString& error) {
    if (classical && modern)
        error = QStringLiteral("--classical and --modern exclude each other");
    return classical ? ReadingRegister::Classical
           : modern  ? ReadingRegister::Modern
                     : ReadingRegister::Detect;
}

QStringList pinyinInContext(const QList<TextCharacter>& characters, const PinyinOptions& options) {
    QStringList readings;
    readings.reserve(characters.size());
    // The end of the run of characters standing together from `begin`.
    const auto runEnd = [&](qsizetype begin, qsizetype end) {
        while (++begin < end && characters[begin].joinsPrevious) {
        }
        return begin;
    };
    // Each part between white space is read as it reads: a copybook may hold
    // a title, a poem and a story. A part of lines of five or seven alone (a
    // poem written line by line) is verse when the whole text reads as verse.
    const bool detect = options.reading == ReadingRegister::Detect;
    std::optional<bool> allClassical;
    for (qsizetype part = 0; part < characters.size();) {
        qsizetype partEnd = part + 1;
        while (partEnd < characters.size() && !characters[partEnd].afterSpace)
            ++partEnd;
        bool onlyVerseLines = true;
        for (qsizetype begin = part; begin < partEnd;) {
            const qsizetype end = runEnd(begin, partEnd);
            onlyVerseLines = onlyVerseLines && (end - begin == 5 || end - begin == 7);
            begin = end;
        }
        bool classical = options.reading == ReadingRegister::Classical;
        if (detect && readsAsClassical(characters.mid(part, partEnd - part))) {
            classical = true;
        } else if (detect && onlyVerseLines) {
            if (!allClassical)
                allClassical = readsAsClassical(characters);
            classical = *allClassical;
        }
        for (qsizetype begin = part; begin < partEnd;) {
            const qsizetype end = runEnd(begin, partEnd);
            readings += Run(characters, begin, end, classical).read(options);
            begin = end;
        }
        part = partEnd;
    }
    return readings;
}

QStringList pinyinOfText(QStringView text, const PinyinOptions& options) {
    return pinyinInContext(readReadingText(text).characters, options);
}

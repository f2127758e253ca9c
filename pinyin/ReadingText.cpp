// SPDX-License-Identifier: MIT
#include "pinyin/ReadingText.h"

#include "assets/CharacterData.h"
#include "assets/ChineseCharacter.h"
#include "assets/TextCharacters.h"
#include "pinyin/PinyinSyllable.h"
#include "pinyin/WordDictionary.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool isOpening(QChar c) {
    return c == u'(' || c == u'（';
}
bool isClosing(QChar c) {
    return c == u')' || c == u'）';
}

// What a typed reading is made of: Latin letters, with or without tone
// marks, combining tone marks and digits.
bool isReadingLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x250 && c.isLetter()) || (u >= '0' && u <= '9') || (u >= 0x300 && u <= 0x36f) ||
           (u >= 0x1e00 && u <= 0x1eff);
}

// Letters that a teacher may have meant as a reading: a Latin letter first,
// no longer than the longest syllable with a mark and a digit.
bool looksLikeReading(QStringView content) {
    return !content.isEmpty() && content.size() <= 8 && content.front().isLetter() &&
           std::all_of(content.begin(), content.end(), isReadingLetter);
}

// The reading-like run of letters from `at`.
qsizetype readingRunEnd(QStringView text, qsizetype at) {
    while (at < text.size() && isReadingLetter(text[at]))
        ++at;
    return at;
}

// Variation selectors, combining marks and joiners belong to the character
// before them: they change how it looks, not which character it is.
bool attachesToPrevious(char32_t code) {
    if ((code >= 0xfe00 && code <= 0xfe0f) || (code >= 0xe0100 && code <= 0xe01ef) ||
        code == 0x200d)
        return true;
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

struct Bracket {
    QStringView content;
    qsizetype length = 0;   // the whole bracket; 0 when no reading follows
    QString refused;        // why a bracket that looks like a reading is none
    qsizetype shownEnd = 0; // where the text that a refusal quotes ends
};

// The bracketed reading at `at`, right after a character. A bracket that
// holds other text is no reading (length 0); one that looks like a reading
// but is none, or is unclosed, doubled or followed by a second, is refused.
Bracket bracketAt(QStringView text, qsizetype at) {
    if (at >= text.size() || !isOpening(text[at]))
        return {};
    qsizetype open = at + 1;
    while (open < text.size() && isOpening(text[open]))
        ++open;
    const qsizetype end = readingRunEnd(text, open);
    const QStringView content = text.sliced(open, end - open);
    if (!looksLikeReading(content))
        return {};
    const bool closed = end < text.size() && isClosing(text[end]);
    qsizetype closing = end;
    while (closing < text.size() && isClosing(text[closing]))
        ++closing;
    if (open > at + 1)
        return {content, 0, QCoreApplication::translate("ReadingText", "读音只能写在一层括号里"),
                closing};
    if (!closed) {
        // Text that goes on to a closing bracket is a remark, not a reading.
        const bool remark = std::any_of(text.begin() + end, text.end(), isClosing);
        return remark ? Bracket{}
                      : Bracket{content, 0,
                                QCoreApplication::translate("ReadingText", "括号没有闭合"), end};
    }
    const qsizetype length = end + 1 - at;
    if (end + 1 < text.size() && isOpening(text[end + 1])) {
        const qsizetype next = end + 2;
        const qsizetype nextEnd = readingRunEnd(text, next);
        if (looksLikeReading(text.sliced(next, nextEnd - next)))
            return {content, length,
                    QCoreApplication::translate("ReadingText", "一个字只能注一个读音"),
                    std::min(text.size(), nextEnd + 1)};
    }
    return {content, length, {}, end + 1};
}

// A reading the character has: one of its listed readings, or the neutral
// tone of one where a word reads it so (子 in 桌子 is "zi").
bool isReadingOf(char32_t code, const QString& reading, const QStringList& readings) {
    if (readings.contains(reading))
        return true;
    if (toneOf(reading) != 0)
        return false;
    for (const QString& listed : readings)
        if (reading == toneless(listed) && WordDictionary::embedded().readsNeutral(code, reading))
            return true;
    return false;
}

} // namespace

ReadingText readReadingText(QStringView text) {
    ReadingText result;
    qsizetype previousEnd = -1, afterSpace = 0;
    const auto refuse = [&](qsizetype from, qsizetype length, const QString& why) {
        if (result.error.isEmpty())
            result.error =
                QStringLiteral("“%1”：%2").arg(text.sliced(from, length).toString(), why);
    };
    for (qsizetype at = 0; at < text.size();) {
        const char32_t code = codePointAt(text, at);
        const qsizetype width = characterLengthAt(text, at);
        if (!isChineseCharacter(code)) {
            if (QChar::isSpace(code))
                afterSpace = at + 1;
            at += width;
            continue;
        }
        TextCharacter character{
            code, at, width, {}, at == previousEnd, previousEnd >= 0 && afterSpace > previousEnd};
        while (at + character.length < text.size() &&
               attachesToPrevious(codePointAt(text, at + character.length)))
            character.length += characterLengthAt(text, at + character.length);
        const Bracket bracket = bracketAt(text, at + character.length);
        if (!bracket.refused.isEmpty()) {
            refuse(at, bracket.shownEnd - at, bracket.refused);
            character.length += bracket.length;
        } else if (bracket.length > 0) {
            const QString reading = normalizedSyllable(bracket.content);
            const qsizetype written = character.length + bracket.length;
            const QStringList readings = readingsOf(code);
            if (reading.isEmpty()) {
                refuse(
                    at, written,
                    QCoreApplication::translate(
                        "ReadingText", "%1 不是一个拼音音节（声调写作 1 到 4 或 5，或标在元音上）")
                        .arg(bracket.content.toString()));
            } else if (readings.isEmpty() || isReadingOf(code, reading, readings)) {
                character.forcedReading = reading;
            } else {
                refuse(at, written,
                       QCoreApplication::translate("ReadingText", "%1 不是“%2”的读音（%3）")
                           .arg(reading, QString::fromUcs4(&code, 1),
                                readings.join(QStringLiteral(" / "))));
            }
            character.length = written;
        }
        result.characters.append(character);
        at += character.length;
        previousEnd = at;
    }
    return result;
}

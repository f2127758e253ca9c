// SPDX-License-Identifier: MIT
#include "pinyin/ReadingText.h"

#include "assets/CharacterData.h"
#include "assets/ChineseCharacter.h"
#include "pinyin/PinyinSyllable.h"

namespace {

struct Bracket {
    QStringView content;
    qsizetype length = 0; // the whole bracket; 0 when none follows
};

Bracket bracketAt(QStringView text, qsizetype at) {
    if (at >= text.size() || (text[at] != u'(' && text[at] != u'（'))
        return {};
    for (qsizetype end = at + 1; end < text.size() && end - at <= 10; ++end)
        if (text[end] == u')' || text[end] == u'）')
            return {text.sliced(at + 1, end - at - 1), end - at + 1};
    return {};
}

bool isReadingOf(const QString& reading, const QStringList& readings) {
    for (const QString& listed : readings)
        if (reading == listed || reading == toneless(listed))
            return true;
    return false;
}

} // namespace

ReadingText readReadingText(QStringView text) {
    ReadingText result;
    qsizetype previousEnd = -1, afterSpace = 0;
    for (qsizetype at = 0; at < text.size();) {
        char32_t code = text[at].unicode();
        qsizetype width = 1;
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[at], text[at + 1]);
            width = 2;
        }
        if (!isChineseCharacter(code)) {
            if (QChar::isSpace(code))
                afterSpace = at + 1;
            at += width;
            continue;
        }
        TextCharacter character{
            code, at, width, {}, at == previousEnd, previousEnd >= 0 && afterSpace > previousEnd};
        const Bracket bracket = bracketAt(text, at + width);
        if (const QString reading = normalizedSyllable(bracket.content); !reading.isEmpty()) {
            character.length += bracket.length;
            const QStringList readings = readingsOf(code);
            if (readings.isEmpty() || isReadingOf(reading, readings)) {
                character.forcedReading = reading;
            } else if (result.error.isEmpty()) {
                const QString written = text.sliced(at, character.length).toString();
                result.error = QStringLiteral("“%1”：%2 不是“%3”的读音（%4）")
                                   .arg(written, reading, QString::fromUcs4(&code, 1),
                                        readings.join(QStringLiteral(" / ")));
            }
        }
        result.characters.append(character);
        at += character.length;
        previousEnd = at;
    }
    return result;
}

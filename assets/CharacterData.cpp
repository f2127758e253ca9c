// SPDX-License-Identifier: MIT
#include "assets/CharacterData.h"

#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/ChineseCharacter.h"
#include "assets/Resources.h"
#include "assets/TextCharacters.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

[[noreturn]] void fail(const QString& what, const QString& problem) {
    throw AssetError(what + QCoreApplication::translate("AssetError", "：") + problem);
}

const QHash<char32_t, QString>& pinyinTable() {
    static const QHash<char32_t, QString> table =
        parseCharacterLines(readResource(QStringLiteral("readings")),
                            QCoreApplication::translate("AssetError", "拼音表 readings"));
    return table;
}

const QHash<char32_t, QStringList>& readingsTable() {
    static const QHash<char32_t, QStringList> table = [] {
        QHash<char32_t, QStringList> readings;
        const QHash<char32_t, QString>& lines = pinyinTable();
        readings.reserve(lines.size());
        for (auto it = lines.begin(); it != lines.end(); ++it)
            readings.insert(it.key(), it.value().split(u' '));
        return readings;
    }();
    return table;
}

// Read when a message is made, so that it is in the language installed then.
QString radicalTableName() {
    return QCoreApplication::translate("AssetError", "部首笔画表 radicals");
}

const QHash<char32_t, QString>& radicalTable() {
    static const QHash<char32_t, QString> table =
        parseCharacterLines(readResource(QStringLiteral("radicals")), radicalTableName());
    return table;
}

const QHash<char32_t, QList<QPolygonF>>& medianTable() {
    // The medians are listed in the order of the supported characters.
    static const QHash<char32_t, QList<QPolygonF>> table =
        parseStrokeMedians(readResource(QStringLiteral("medians")),
                           LoadSupportedChars(QStringLiteral("kt6763")).text());
    return table;
}

const QHash<char32_t, QStringList>& strokeNameTable() {
    static const QHash<char32_t, QStringList> table =
        parseStrokeNames(readResource(QStringLiteral("strokenames")),
                         QCoreApplication::translate("AssetError", "笔画名称表 strokenames"));
    return table;
}

// The lines of a UTF-8 table whose every line ends in LF.
QStringList tableLines(QByteArrayView utf8, const QString& what) {
    const QString text = QString::fromUtf8(utf8);
    if (!text.endsWith(u'\n'))
        fail(what, QCoreApplication::translate("AssetError", "最后一行没有结束"));
    return text.chopped(1).split(u'\n');
}

[[noreturn]] void failOnLine(const QString& what, qsizetype line) {
    fail(what, QCoreApplication::translate("AssetError", "第 %1 行格式错误").arg(line));
}

// Calls `take(code, rest, line)` for every line "永|rest" of a UTF-8 table,
// the character one Chinese character (any code point), lines numbered from 1.
template <typename Take>
void readCharacterLines(QByteArrayView utf8, const QString& what, Take take) {
    const QStringList lines = tableLines(utf8, what);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype width = line.isEmpty() ? 1 : characterLengthAt(line, 0);
        if (line.size() <= width || line[width] != u'|' ||
            !isChineseCharacter(codePointAt(line, 0)))
            failOnLine(what, i + 1);
        take(codePointAt(line, 0), line.mid(width + 1), i + 1);
    }
}

} // namespace

QHash<char32_t, QString> parseCharacterLines(QByteArrayView utf8, const QString& what) {
    QHash<char32_t, QString> table;
    readCharacterLines(utf8, what, [&](char32_t code, const QString& rest, qsizetype) {
        table.insert(code, rest);
    });
    return table;
}

QList<int> parseStrokeIndices(const QString& text, const QString& what) {
    QList<int> indices;
    if (text.isEmpty())
        return indices;
    for (const QString& item : text.split(u',')) {
        bool ok = false;
        const int index = item.toInt(&ok);
        if (!ok || index < 0 || (!indices.isEmpty() && index <= indices.back()))
            fail(what, QCoreApplication::translate("AssetError", "笔画序号“%1”不对").arg(text));
        indices.append(index);
    }
    return indices;
}

QHash<char32_t, QList<QPolygonF>> parseStrokeMedians(QByteArrayView bytes, const QString& chars) {
    const QString what = QCoreApplication::translate("AssetError", "笔画中线表 medians");
    QHash<char32_t, QList<QPolygonF>> table;
    table.reserve(chars.size());
    qsizetype pos = 0;
    auto take = [&](qsizetype count) {
        if (bytes.size() - pos < count)
            fail(what, QCoreApplication::translate("AssetError", "在第 %1 字节处截断").arg(pos));
        const char* at = bytes.data() + pos;
        pos += count;
        return at;
    };
    for (const uint ch : chars.toUcs4()) {
        const int strokes = static_cast<unsigned char>(*take(1));
        QList<QPolygonF> medians;
        medians.reserve(strokes);
        for (int s = 0; s < strokes; ++s) {
            const int points = static_cast<unsigned char>(*take(1));
            QPolygonF median;
            median.reserve(points);
            for (int p = 0; p < points; ++p) {
                const char* xy = take(4);
                median.append(
                    QPointF(qFromLittleEndian<qint16>(xy), qFromLittleEndian<qint16>(xy + 2)));
            }
            medians.append(median);
        }
        table.insert(ch, medians);
    }
    if (pos != bytes.size())
        fail(what,
             QCoreApplication::translate("AssetError", "末尾多出 %1 字节").arg(bytes.size() - pos));
    return table;
}

QHash<char32_t, QStringList> parseStrokeNames(QByteArrayView utf8, const QString& what) {
    QHash<char32_t, QStringList> table;
    readCharacterLines(utf8, what, [&](char32_t code, const QString& names, qsizetype line) {
        if (names.isEmpty() || names.contains(QStringLiteral("  ")) || names.startsWith(u' ') ||
            names.endsWith(u' '))
            failOnLine(what, line);
        table.insert(code, names.split(u' '));
    });
    return table;
}

QString pinyinOf(char32_t code) {
    return readingsOf(code).value(0);
}

QStringList readingsOf(char32_t code) {
    return readingsTable().value(code);
}

QList<int> radicalStrokesOf(char32_t code) {
    return parseStrokeIndices(radicalTable().value(code), radicalTableName());
}

QList<QPolygonF> strokeMediansOf(char32_t code) {
    return medianTable().value(code);
}

QStringList strokeNamesOf(char32_t code) {
    return strokeNameTable().value(code);
}

QList<char32_t> parseCharacterRow(QByteArrayView utf8, const QString& what) {
    if (!utf8.endsWith('\n') || utf8.count('\n') != 1)
        fail(what, QCoreApplication::translate("AssetError", "不是一行"));
    const QString text = QString::fromUtf8(utf8.chopped(1));
    QList<char32_t> row;
    for (const char32_t code : text.toUcs4()) {
        if (!isChineseCharacter(code))
            fail(what, QCoreApplication::translate("AssetError", "有非汉字 U+%1")
                           .arg(uint(code), 4, 16, QLatin1Char('0')));
        row << code;
    }
    return row;
}

const QList<char32_t>& learningOrder() {
    static const QList<char32_t> order =
        parseCharacterRow(readResource(QStringLiteral("learnorder")),
                          QCoreApplication::translate("AssetError", "一级字表 learnorder"));
    return order;
}

// SPDX-License-Identifier: MIT
#include "assets/StrokeTypeTable.h"

#include "assets/AssetError.h"
#include "assets/ChineseCharacter.h"
#include "assets/Gb2312.h"
#include "assets/TextCharacters.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// Read when a message is made, so that it is in the language installed then.
QString gb2312TableName() {
    return QCoreApplication::translate("AssetError", "笔顺方向表 dh6763");
}

[[noreturn]] void fail(const QString& what, qsizetype line, const char* problem) {
    throw AssetError(what + QCoreApplication::translate("AssetError", "：第 %1 行%2")
                                .arg(line)
                                .arg(QCoreApplication::translate("AssetError", problem)));
}

void checkDigits(QByteArrayView digits, const QString& what, qsizetype line) {
    if (digits.isEmpty())
        fail(what, line, QT_TRANSLATE_NOOP("AssetError", "格式错误"));
    for (const char c : digits)
        if (c < '1' || c > '4')
            fail(what, line, QT_TRANSLATE_NOOP("AssetError", "含有 1 到 4 以外的方向"));
}

} // namespace

void StrokeTypeTable::addLine(char32_t code, QByteArrayView digits) {
    m_characters.append(QString::fromUcs4(&code, 1));
    if (!m_lineOf.contains(code)) // the first line of a character wins
        m_lineOf.insert(code, size());
    m_digits.append(digits);
    m_digitsStart.append(m_digits.size());
}

StrokeTypeTable StrokeTypeTable::fromGbk(QByteArrayView bytes) {
    QByteArray codes;
    QList<QByteArrayView> digitsOfLine;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype line = digitsOfLine.size() + 1;
        const qsizetype end = bytes.indexOf('\r', pos);
        if (end < 0 || end + 1 >= bytes.size() || bytes[end + 1] != '\n')
            fail(gb2312TableName(), line, QT_TRANSLATE_NOOP("AssetError", "没有以 CR LF 结束"));
        const QByteArrayView text = bytes.sliced(pos, end - pos);
        if (text.size() < 4 || text[2] != '|')
            fail(gb2312TableName(), line, QT_TRANSLATE_NOOP("AssetError", "格式错误"));
        if (!isGb2312HanziCode(static_cast<unsigned char>(text[0]),
                               static_cast<unsigned char>(text[1])))
            fail(gb2312TableName(), line, QT_TRANSLATE_NOOP("AssetError", "的字不是 GB 2312 汉字"));
        checkDigits(text.sliced(3), gb2312TableName(), line);
        codes.append(text.first(2));
        digitsOfLine.append(text.sliced(3));
        pos = end + 2;
    }
    if (digitsOfLine.isEmpty())
        throw AssetError(gb2312TableName() +
                         QCoreApplication::translate("AssetError", "：表是空的"));
    const QString characters = decodeGb2312Pairs(codes, gb2312TableName());
    StrokeTypeTable table;
    table.m_digits.reserve(bytes.size());
    table.m_lineOf.reserve(characters.size());
    for (qsizetype i = 0; i < characters.size(); ++i)
        table.addLine(characters[i].unicode(), digitsOfLine[i]);
    return table;
}

void StrokeTypeTable::addUtf8Lines(QByteArrayView utf8, const QString& what) {
    qsizetype pos = 0;
    while (pos < utf8.size()) {
        const qsizetype line = size() + 1;
        const qsizetype end = utf8.indexOf('\n', pos);
        if (end < 0)
            fail(what, line, QT_TRANSLATE_NOOP("AssetError", "没有以 LF 结束"));
        const QByteArrayView text = utf8.sliced(pos, end - pos);
        const qsizetype bar = text.indexOf('|');
        if (bar < 0)
            fail(what, line, QT_TRANSLATE_NOOP("AssetError", "格式错误"));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString character = decoder.decode(text.first(bar));
        const char32_t code = singleCodePoint(character);
        if (decoder.hasError() || !isChineseCharacter(code))
            fail(what, line, QT_TRANSLATE_NOOP("AssetError", "的字不是一个汉字"));
        checkDigits(text.sliced(bar + 1), what, line);
        addLine(code, text.sliced(bar + 1));
        pos = end + 1;
    }
}

QString StrokeTypeTable::lookup(QStringView ch) const {
    const auto found = m_lineOf.constFind(singleCodePoint(ch));
    if (found == m_lineOf.cend())
        return {};
    const qsizetype line = *found;
    const qsizetype start = m_digitsStart[line];
    return QString::fromLatin1(m_digits.sliced(start, m_digitsStart[line + 1] - start));
}

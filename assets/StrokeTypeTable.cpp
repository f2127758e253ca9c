// SPDX-License-Identifier: MIT
#include "assets/StrokeTypeTable.h"

#include "assets/AssetError.h"
#include "assets/Gb2312.h"

namespace {

const QString kWhat = QStringLiteral("笔顺方向表 dh6763");

[[noreturn]] void fail(qsizetype line, const char* problem) {
    throw AssetError(kWhat +
                     QStringLiteral("：第 %1 行%2").arg(line).arg(QString::fromUtf8(problem)));
}

bool isDirectionDigit(char c) {
    return c >= '1' && c <= '4';
}

} // namespace

StrokeTypeTable StrokeTypeTable::fromGbk(QByteArrayView bytes) {
    QByteArray codes;
    QList<QByteArray> digits;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype line = digits.size() + 1;
        const qsizetype end = bytes.indexOf(QByteArrayView("\r\n"), pos);
        if (end < 0)
            fail(line, "没有以 CR LF 结束");
        const QByteArrayView text = bytes.sliced(pos, end - pos);
        if (text.size() < 4 || text[2] != '|')
            fail(line, "格式错误");
        if (!isGb2312HanziCode(static_cast<unsigned char>(text[0]),
                               static_cast<unsigned char>(text[1])))
            fail(line, "的字不是 GB 2312 汉字");
        const QByteArrayView value = text.sliced(3);
        for (const char c : value) {
            if (!isDirectionDigit(c))
                fail(line, "含有 1 到 4 以外的方向");
        }
        codes.append(text.first(2));
        digits.append(value.toByteArray());
        pos = end + 2;
    }
    if (digits.isEmpty())
        throw AssetError(kWhat + QStringLiteral("：表是空的"));

    StrokeTypeTable table;
    table.m_characters = decodeGb2312Pairs(codes, kWhat);
    table.m_digits = std::move(digits);
    table.m_lineOf.reserve(table.m_characters.size());
    for (qsizetype i = 0; i < table.m_characters.size(); ++i) {
        const char16_t ch = table.m_characters[i].unicode();
        if (!table.m_lineOf.contains(ch)) // the first line naming a character wins
            table.m_lineOf.insert(ch, i);
    }
    return table;
}

QString StrokeTypeTable::lookup(QStringView ch) const {
    if (ch.size() != 1)
        return {};
    const auto found = m_lineOf.constFind(ch.front().unicode());
    if (found == m_lineOf.constEnd())
        return {};
    return QString::fromLatin1(m_digits[*found]);
}

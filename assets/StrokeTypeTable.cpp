// SPDX-License-Identifier: MIT
#include "assets/StrokeTypeTable.h"

#include "assets/AssetError.h"
#include "assets/Gb2312.h"

#include <algorithm>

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
    StrokeTypeTable table;
    QByteArray codes;
    codes.reserve(bytes.size() / 8);
    table.m_digits.reserve(bytes.size());
    table.m_digitsStart.reserve(bytes.size() / 8);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype line = table.m_digitsStart.size() + 1;
        const qsizetype end = bytes.indexOf('\r', pos);
        if (end < 0 || end + 1 >= bytes.size() || bytes[end + 1] != '\n')
            fail(line, "没有以 CR LF 结束");
        const QByteArrayView text = bytes.sliced(pos, end - pos);
        if (text.size() < 4 || text[2] != '|')
            fail(line, "格式错误");
        if (!isGb2312HanziCode(static_cast<unsigned char>(text[0]),
                               static_cast<unsigned char>(text[1])))
            fail(line, "的字不是 GB 2312 汉字");
        const QByteArrayView digits = text.sliced(3);
        for (const char c : digits) {
            if (!isDirectionDigit(c))
                fail(line, "含有 1 到 4 以外的方向");
        }
        codes.append(text.first(2));
        table.m_digitsStart.append(table.m_digits.size());
        table.m_digits.append(digits);
        pos = end + 2;
    }
    if (table.m_digitsStart.isEmpty())
        throw AssetError(kWhat + QStringLiteral("：表是空的"));
    if (table.m_digitsStart.size() >= kNoLine)
        throw AssetError(kWhat + QStringLiteral("：行数太多"));
    table.m_digitsStart.append(table.m_digits.size());

    table.m_characters = decodeGb2312Pairs(codes, kWhat);
    const auto [lowest, highest] =
        std::minmax_element(table.m_characters.cbegin(), table.m_characters.cend());
    table.m_firstCode = lowest->unicode();
    table.m_lineOf.assign(highest->unicode() - table.m_firstCode + 1, kNoLine);
    for (qsizetype i = table.m_characters.size() - 1; i >= 0; --i) // the first line wins
        table.m_lineOf[table.m_characters[i].unicode() - table.m_firstCode] =
            static_cast<quint16>(i);
    return table;
}

QString StrokeTypeTable::lookup(QStringView ch) const {
    if (ch.size() != 1 || ch.front().unicode() < m_firstCode)
        return {};
    const std::size_t index = ch.front().unicode() - m_firstCode;
    if (index >= m_lineOf.size())
        return {};
    const quint16 line = m_lineOf[index];
    if (line == kNoLine)
        return {};
    const qsizetype start = m_digitsStart[line];
    return QString::fromLatin1(m_digits.sliced(start, m_digitsStart[line + 1] - start));
}

// SPDX-License-Identifier: MIT
#include "assets/SupportedChars.h"

#include "assets/AssetError.h"
#include "assets/Gb2312.h"

namespace {
const QString kWhat = QStringLiteral("字符表 kt6763");
}

SupportedChars SupportedChars::fromGbk(QByteArrayView bytes) {
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        throw AssetError(kWhat +
                         QStringLiteral("：长度 %1 不是完整的双字节编码").arg(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (!isGb2312HanziCode(lead, trail))
            throw AssetError(kWhat + QStringLiteral("：第 %1 字节处的编码 %2%3 不是 GB 2312 汉字")
                                         .arg(i)
                                         .arg(lead, 2, 16, QLatin1Char('0'))
                                         .arg(trail, 2, 16, QLatin1Char('0')));
    }
    SupportedChars chars;
    chars.m_text = decodeGb2312Pairs(bytes, kWhat);
    char16_t previous = 0;
    for (const QChar ch : chars.m_text) {
        if (ch.unicode() <= previous)
            throw AssetError(kWhat + QStringLiteral("：“%1”重复或顺序错误").arg(ch));
        previous = ch.unicode();
        chars.m_members.set(ch.unicode());
    }
    return chars;
}

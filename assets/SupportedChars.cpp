// SPDX-License-Identifier: MIT
#include "assets/SupportedChars.h"

#include "assets/AssetError.h"
#include "assets/ChineseCharacter.h"
#include "assets/Gb2312.h"
#include "assets/TextCharacters.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

namespace {
// Read when a message is made, so that it is in the language installed then.
QString gb2312ListName() {
    return QCoreApplication::translate("AssetError", "字符表 kt6763");
}
} // namespace

SupportedChars SupportedChars::fromGbk(QByteArrayView bytes) {
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        throw AssetError(gb2312ListName() +
                         QCoreApplication::translate("AssetError", "：长度 %1 不是完整的双字节编码")
                             .arg(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (!isGb2312HanziCode(lead, trail))
            throw AssetError(gb2312ListName() +
                             QCoreApplication::translate(
                                 "AssetError", "：第 %1 字节处的编码 %2%3 不是 GB 2312 汉字")
                                 .arg(i)
                                 .arg(lead, 2, 16, QLatin1Char('0'))
                                 .arg(trail, 2, 16, QLatin1Char('0')));
    }
    SupportedChars chars;
    chars.m_gb2312Text = decodeGb2312Pairs(bytes, gb2312ListName());
    char16_t previous = 0;
    for (const QChar ch : chars.m_gb2312Text) {
        if (ch.unicode() <= previous)
            throw AssetError(
                gb2312ListName() +
                QCoreApplication::translate("AssetError", "：“%1”重复或顺序错误").arg(ch));
        previous = ch.unicode();
        chars.m_members.set(ch.unicode());
    }
    chars.m_text = chars.m_gb2312Text;
    chars.m_count = chars.m_text.size();
    return chars;
}

void SupportedChars::addUtf8List(QByteArrayView utf8, const QString& what) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString added = decoder.decode(utf8);
    if (decoder.hasError())
        throw AssetError(what + QCoreApplication::translate("AssetError", "：不是有效的 UTF-8"));
    std::vector<char32_t> codes;
    for (const QString& character : splitCharacters(added)) {
        const char32_t code = singleCodePoint(character);
        if (!isChineseCharacter(code))
            throw AssetError(what +
                             QCoreApplication::translate("AssetError", "：第 %1 个字不是汉字")
                                 .arg(codes.size() + 1));
        if (contains(code) || (!codes.empty() && code <= codes.back()))
            throw AssetError(
                what +
                QCoreApplication::translate("AssetError", "：“%1”重复或顺序错误").arg(character));
        codes.push_back(code);
    }
    for (const char32_t code : codes) {
        if (code > 0xFFFF)
            m_membersBeyondBmp.push_back(code);
        else
            m_members.set(code);
    }
    // Both lists are ascending: merge them into one text in code point order.
    const QList<uint> old = m_text.toUcs4();
    std::vector<char32_t> all;
    all.reserve(old.size() + codes.size());
    std::merge(old.begin(), old.end(), codes.begin(), codes.end(), std::back_inserter(all));
    m_text = QString::fromUcs4(all.data(), qsizetype(all.size()));
    m_count = qsizetype(all.size());
    m_addedText += added;
}

bool SupportedChars::contains(char32_t code) const {
    if (code <= 0xFFFF)
        return m_members.test(code);
    return std::binary_search(m_membersBeyondBmp.begin(), m_membersBeyondBmp.end(), code);
}

bool SupportedChars::contains(QStringView ch) const {
    const char32_t code = singleCodePoint(ch);
    return code != 0 && contains(code);
}

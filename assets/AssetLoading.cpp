// SPDX-License-Identifier: MIT
#include "assets/AssetLoading.h"

#include "assets/ApplicationFont.h"
#include "assets/AssetError.h"
#include "assets/PrivateFonts.h"
#include "assets/Resources.h"

CharTables LoadCharTables(const QString& listName) {
    CharTables tables{SupportedChars::fromGbk(readResource(listName)),
                      StrokeTypeTable::fromGbk(readResource(QStringLiteral("dh6763")))};
    constexpr qsizetype kGb2312HanziCount = 6763;
    if (tables.supportedChars.size() != kGb2312HanziCount)
        throw AssetError(QStringLiteral("字符表 %1 有 %2 个字，应为 %3 个")
                             .arg(listName)
                             .arg(tables.supportedChars.size())
                             .arg(kGb2312HanziCount));
    if (tables.strokeTypeTable.characters() != tables.supportedChars.text())
        throw AssetError(QStringLiteral("笔顺方向表 dh6763 与字符表 %1 的字不一致").arg(listName));
    return tables;
}

namespace {

QString addFontResource(PrivateFonts& fonts, const QString& resourceName,
                        const QString& familyName = {}) {
    const QString loaded = fonts.addMemoryFont(readResource(resourceName), familyName);
    if (loaded.isEmpty())
        throw AssetError(QStringLiteral("字体资源 %1 无法载入").arg(resourceName));
    return loaded;
}

void addStrokeFont(PrivateFonts& fonts, const QString& resourceName, const QString& family) {
    const QString loaded = addFontResource(fonts, resourceName);
    if (loaded != family)
        throw AssetError(QStringLiteral("字体资源 %1 的字体名是“%2”，应为“%3”")
                             .arg(resourceName, loaded, family));
}

} // namespace

void LoadStrokeFonts(PrivateFonts& fonts, const QString& strokeFontFamily,
                     const QString& animFontFamily) {
    addStrokeFont(fonts, QStringLiteral("zqjall"), strokeFontFamily);
    addStrokeFont(fonts, QStringLiteral("zqjdh"), animFontFamily);
}

void LoadLetterFont(PrivateFonts& fonts) {
    addFontResource(fonts, QStringLiteral("ywsx"), LetterFontFamily);
}

int LoadPinyinFont() {
    return registerApplicationFont(readResource(QStringLiteral("PingYinOK")), PinyinFontFamily);
}

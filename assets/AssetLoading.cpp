// SPDX-License-Identifier: MIT
#include "assets/AssetLoading.h"

#include "assets/ApplicationFont.h"
#include "assets/AssetError.h"
#include "assets/PrivateFonts.h"
#include "assets/Resources.h"

#include <QCoreApplication>

SupportedChars LoadSupportedChars(const QString& listName) {
    SupportedChars chars = SupportedChars::fromGbk(readResource(listName));
    if (chars.size() != Gb2312CharacterCount)
        throw AssetError(
            QCoreApplication::translate("AssetError", "字符表 %1 有 %2 个字，应为 %3 个")
                .arg(listName)
                .arg(chars.size())
                .arg(Gb2312CharacterCount));
    chars.addUtf8List(readResource(QStringLiteral("kttgh")),
                      QCoreApplication::translate("AssetError", "字符表 kttgh"));
    return chars;
}

CharTables LoadCharTables(const QString& listName) {
    CharTables tables{LoadSupportedChars(listName),
                      StrokeTypeTable::fromGbk(readResource(QStringLiteral("dh6763")))};
    tables.strokeTypeTable.addUtf8Lines(
        readResource(QStringLiteral("dhtgh")),
        QCoreApplication::translate("AssetError", "笔顺方向表 dhtgh"));
    if (tables.strokeTypeTable.characters() !=
        tables.supportedChars.gb2312Text() + tables.supportedChars.addedText())
        throw AssetError(QCoreApplication::translate(
                             "AssetError", "笔顺方向表 dh6763、dhtgh 与字符表 %1、kttgh 的字不一致")
                             .arg(listName));
    return tables;
}

namespace {

QString addFontResource(PrivateFonts& fonts, const QString& resourceName,
                        const QString& familyName = {}) {
    const QString loaded = fonts.addMemoryFont(readResource(resourceName), familyName);
    if (loaded.isEmpty())
        throw AssetError(
            QCoreApplication::translate("AssetError", "字体资源 %1 无法载入").arg(resourceName));
    return loaded;
}

void addStrokeFont(PrivateFonts& fonts, const QString& resourceName, const QString& family) {
    const QString loaded = addFontResource(fonts, resourceName);
    if (loaded != family)
        throw AssetError(
            QCoreApplication::translate("AssetError", "字体资源 %1 的字体名是“%2”，应为“%3”")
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

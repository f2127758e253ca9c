// SPDX-License-Identifier: MIT
#pragma once

#include "assets/StrokeTypeTable.h"
#include "assets/SupportedChars.h"

#include <QString>

class PrivateFonts;

// The start-up loaders, called in this order while the main window is created
// (the first on a thread of its own while the window makes its controls).
// Each throws AssetError when a resource is missing or damaged.

struct CharTables {
    SupportedChars supportedChars;
    StrokeTypeTable strokeTypeTable;
};

// The supported characters: the 6763 GB 2312 characters of the list resource
// `listName` and those beyond GB 2312 of "kttgh".
SupportedChars LoadSupportedChars(const QString& listName);

// The supported characters: the GB 2312 characters of the list resource
// `listName` and those beyond GB 2312 of "kttgh", with their direction tables
// "dh6763" and "dhtgh", checked to name the same characters in the same order.
CharTables LoadCharTables(const QString& listName);

// Adds the sheet and the animation stroke font; each must carry the family
// name the program draws with.
void LoadStrokeFonts(PrivateFonts& fonts, const QString& strokeFontFamily,
                     const QString& animFontFamily);

// Adds the letter font as "AbcManuscript".
void LoadLetterFont(PrivateFonts& fonts);

// Registers the pinyin font as "PinYinok" for the whole application and
// returns its handle.
int LoadPinyinFont();

inline const QString SheetStrokeFontFamily = QStringLiteral("ZQJ_KaiTi_GB2312");
inline const QString AnimStrokeFontFamily = QStringLiteral("ZQJ_KaiTi_DH");
inline const QString LetterFontFamily = QStringLiteral("AbcManuscript");
inline const QString PinyinFontFamily = QStringLiteral("PinYinok");

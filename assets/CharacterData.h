// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QStringList>

// Facts about each supported character kept beside the stroke fonts, each in
// its own embedded table (code point order, strokes named by their index in
// writing order as the stroke fonts hold them). The tables load on first use;
// a missing or damaged table throws AssetError.

// The reading of the character on its own, the one in most common use, with
// tone marks ("yǒng"); empty for a character the table does not list.
QString pinyinOf(char32_t code);

// All standard readings of the character (通用规范汉字字典, else 现代汉语词典),
// its default first ("cháng", "zhǎng"); empty for a character not listed.
QStringList readingsOf(char32_t code);

// The strokes that form the character's radical, ascending; empty when the
// stroke data names none (about 400 characters, mostly radicals themselves).
QList<int> radicalStrokesOf(char32_t code);

// The centre line of every stroke from where the brush starts, in font units:
// 1024 to the em, x to the right, y up from the baseline, as the stroke fonts'
// outlines (a glyph drawn at pixel size s has the point (x, y) at
// (x·s/1024, −y·s/1024) from its origin). Empty for an unknown character.
QList<QPolygonF> strokeMediansOf(char32_t code);

// The standard name of every stroke in writing order ("点", "横折钩", "横撇",
// "撇", "捺" for 永), as tools/build_stroke_names names them; empty for a
// character the table does not list.
QStringList strokeNamesOf(char32_t code);

// The 3,500 characters of level 1 of 通用规范汉字表, the characters a child
// learns first, in the table's order (一乙二十丁…), one code point each.
const QList<char32_t>& learningOrder();

// The parsers behind the tables, for the tables' own tests. Lines "永|…",
// the character any code point.
QHash<char32_t, QString> parseCharacterLines(QByteArrayView utf8, const QString& what);
QList<int> parseStrokeIndices(const QString& text, const QString& what);
QHash<char32_t, QList<QPolygonF>> parseStrokeMedians(QByteArrayView bytes, const QString& chars);
// Lines "永|点 横折钩 横撇 撇 捺".
QHash<char32_t, QStringList> parseStrokeNames(QByteArrayView utf8, const QString& what);
// One line of Chinese characters, ended by LF.
QList<char32_t> parseCharacterRow(QByteArrayView utf8, const QString& what);

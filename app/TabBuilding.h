// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class ColorSwatch;
class QComboBox;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class RadioGroup;

// Small builders that the main window's tabs share.

// "1" … "15".
QStringList numbers(int from, int to);
// A choice of row counts: "1行" … "15行" in Chinese, "1 row" … "15 rows" in English.
QStringList rowCounts(int from, int to);

// A drop-down list with `items`, showing item `index`.
QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items, int index);

// An editable list that takes digits only, typed or pasted, exactly as typed.
QComboBox* makeNumberBox(QWidget* parent, const char* name, const QStringList& items,
                         const QString& text);

// A button just wide enough for its caption, so a row of them fits the
// designed window width.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

// A colour swatch with its label, both carrying the hint.
ColorSwatch* makeSwatch(QWidget* parent, const char* name, QLabel* label, const QColor& color,
                        const QString& hint = {});

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption);

// The colour dialog, over `parent`, opens on the swatch's colour; a colour
// picked becomes the swatch's. The caller redraws whether or not one was.
void pickSwatchColour(QWidget* parent, ColorSwatch* swatch);

// Lays out a tab's settings panel: `topRow` over a row of `groups`, `spacing`
// apart, left-aligned.
void layOutSettingsPanel(QWidget* panel, QBoxLayout* topRow, const QList<QWidget*>& groups,
                         int spacing);

// A column of label-and-control rows.
QGridLayout* formColumn(QWidget* owner);

// A "装饰边框" group: grid style and line style lists over the frame colour.
struct GridGroup {
    QGroupBox* group;
    QComboBox* style;     // "无", "田字格", "米字格", "方格", "回宫格", "九宫格"
    QComboBox* lineStyle; // "外实里虚", "外实里实", "外虚里虚"
    QLabel* label;        // "框颜色："
    ColorSwatch* colour;  // olive
};
struct GridGroupNames {
    const char* group;
    const char* style;
    const char* lineStyle;
    const char* label;
    const char* colour;
};
// The two lists side by side, or one over the other where width is short.
GridGroup makeGridGroup(QWidget* parent, const GridGroupNames& names, bool stacked = false);

// A picture-saving group: picture type and resolution beside the save button
// "保存" with the hint `hint`, what it saves; "jpg" and "300" chosen.
struct SaveGroup {
    QGroupBox* group;
    RadioGroup* type;       // "图片类型"
    RadioGroup* resolution; // "分辨率dpi"
    QPushButton* save;
};
struct SaveGroupNames {
    const char* group;
    const char* type;
    const char* resolution;
    const char* save;
};
SaveGroup makeSaveGroup(QWidget* parent, const SaveGroupNames& names, const QString& caption,
                        const QString& hint);

// A "描红样式" group, caption beside its items "实心" (chosen) and "空心":
// tracing copies filled or as outlines.
RadioGroup* makeHollowTracingGroup(QWidget* parent, const char* name);

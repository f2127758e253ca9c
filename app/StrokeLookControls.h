// SPDX-License-Identifier: MIT
#pragma once

#include "app/TabBuilding.h"

#include <QList>
#include <functional>

class ColorSwatch;
class ElidingLabel;
class QCheckBox;
class QComboBox;
class QLayout;
class QObject;
class QWidget;
class RadioGroup;
struct SheetSettings;

// The controls of the stroke-order tab's settings row that set the sheet's
// look: split mode, colours, sizes and spacing, the grid and the learning
// aids. The tab builds them into its settings panel, reads them into a
// SheetSettings and redraws when one changes.
struct StrokeLookControls {
    RadioGroup* splitMode = nullptr; // "拆分方式"
    ColorSwatch* mainColour = nullptr;
    ColorSwatch* tracingColour = nullptr; // tracing and outline colour
    QCheckBox* outline = nullptr;         // "显示汉字轮廓"
    QComboBox* glyphSize = nullptr;
    QComboBox* cellsPerRow = nullptr;
    QComboBox* horizontalGap = nullptr;
    QComboBox* verticalGap = nullptr;
    QWidget* sizes = nullptr; // the sizes' column, with the facts row under them
    GridGroup grid{};         // "装饰边框"

    // The learning aids, every one off at the start.
    QCheckBox* strokeNumbers = nullptr; // "笔画序号"
    QCheckBox* strokeNames = nullptr;   // "笔画名称"
    ElidingLabel* facts = nullptr;      // pinyin and stroke count of the character shown
    QWidget* aidsColumn = nullptr;
    QCheckBox* highlightNewStroke = nullptr; // "突出新笔画"
    ColorSwatch* highlightColour = nullptr;
    QCheckBox* radicalColour = nullptr; // "部首着色"
    ColorSwatch* radicalColourSwatch = nullptr;

    // Split mode, colours, sizes (with the stroke numbers and the facts under
    // them) and the grid, in this order: the first groups of the settings row.
    QList<QWidget*> createLookGroups(QWidget* panel);
    // The aids column, each colour under its check box.
    QWidget* createAidsColumn(QWidget* panel);

    SheetSettings settings() const;

    // `redraw` follows every change but the typed numbers' and the swatches':
    // each swatch clicked calls `pick` with itself.
    void connectChanges(QObject* context, const std::function<void()>& redraw,
                        const std::function<void(ColorSwatch*)>& pick) const;

private:
    QLayout* createFactsRow(QWidget* parent);
};

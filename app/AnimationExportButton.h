// SPDX-License-Identifier: MIT
#pragma once

#include <QToolButton>

class QAction;
class QActionGroup;

// "导出动画": saves the current character's animation as a file. The menu of
// its arrow holds the file's size ("200" … "800", 400 chosen), "循环播放"
// (on) and "用笔顺图的颜色和标注" (off): the stroke-order tab's settings row has
// no room for another column or row at the designed size.
class AnimationExportButton : public QToolButton {
    Q_OBJECT
public:
    explicit AnimationExportButton(QWidget* parent);

    int clipSize() const;       // pixels, as chosen in the menu
    bool loops() const;         // "循环播放"
    bool usesSheetLook() const; // "用笔顺图的颜色和标注"

private:
    QActionGroup* m_sizes = nullptr;
    QAction* m_loop = nullptr;
    QAction* m_sheetLook = nullptr;
};

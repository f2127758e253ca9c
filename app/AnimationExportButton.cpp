// SPDX-License-Identifier: MIT
#include "app/AnimationExportButton.h"

#include "output/StrokeExport.h"

#include <QActionGroup>
#include <QMenu>

AnimationExportButton::AnimationExportButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("btnSaveAnimation"));
    setText(tr("导出动画"));
    setToolTip(tr("把当前汉字的动画演示或逐笔显示保存为动画文件（GIF、APNG、SVG），"
                  "可放进课件和网页；箭头里选择大小和循环播放"));
    setPopupMode(QToolButton::MenuButtonPopup);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuSaveAnimation"));
    menu->addSection(tr("大小（像素）"));
    m_sizes = new QActionGroup(menu);
    m_sizes->setObjectName(QStringLiteral("animationSizes"));
    for (const int size : animationClipSizes()) {
        QAction* action = menu->addAction(QString::number(size));
        action->setObjectName(QStringLiteral("actAnimationSize%1").arg(size));
        action->setCheckable(true);
        action->setData(size);
        action->setChecked(size == animationClipSizes()[DefaultAnimationClipSizeIndex]);
        m_sizes->addAction(action);
    }
    menu->addSeparator();
    m_loop = menu->addAction(tr("循环播放"));
    m_loop->setObjectName(QStringLiteral("actAnimationLoop"));
    m_loop->setCheckable(true);
    m_loop->setChecked(true);
    // By default the file shows what the screen's animation shows.
    m_sheetLook = menu->addAction(tr("用笔顺图的颜色和标注"));
    m_sheetLook->setObjectName(QStringLiteral("actAnimationSheetLook"));
    m_sheetLook->setToolTip(
        tr("动画演示按笔顺图的颜色、描红和学习标注导出，而不是屏幕上动画的蓝色和绿格"));
    m_sheetLook->setCheckable(true);
    setMenu(menu);
}

int AnimationExportButton::clipSize() const {
    return m_sizes->checkedAction()->data().toInt();
}

bool AnimationExportButton::loops() const {
    return m_loop->isChecked();
}

bool AnimationExportButton::usesSheetLook() const {
    return m_sheetLook->isChecked();
}

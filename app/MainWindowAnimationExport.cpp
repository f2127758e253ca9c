// SPDX-License-Identifier: MIT
// Tab 1's "导出动画": the current character's animation as a file, in the
// tab's look, with the size and loop chosen in the button's menu.
#include "app/MainWindowAnimationExport.h"

#include "app/MainWindow.h"
#include "app/QueryType.h"
#include "commands/SaveAnimationCommand.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/PieceReveal.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Under "保存", which gives up its second row: the settings row has no room
// for another column or row at the designed size, so the size and the loop
// live in the menu of the button's arrow.
void MainWindow::createAnimationExportButton() {
    m_saveAnimationButton = makeControl<QToolButton>(m_savePictureGroup, "btnSaveAnimation");
    m_saveAnimationButton->setText(QStringLiteral("导出动画"));
    m_saveAnimationButton->setToolTip(
        QStringLiteral("把当前汉字的动画演示或逐笔显示保存为动画文件（GIF、APNG、SVG），"
                       "可放进课件和网页；箭头里选择大小和循环播放"));
    m_saveAnimationButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_saveAnimationButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* menu = new QMenu(m_saveAnimationButton);
    menu->setObjectName(QStringLiteral("mnuSaveAnimation"));
    menu->addSection(QStringLiteral("大小（像素）"));
    m_animationSizes = new QActionGroup(menu);
    m_animationSizes->setObjectName(QStringLiteral("animationSizes"));
    for (const int size : animationClipSizes()) {
        QAction* action = menu->addAction(QString::number(size));
        action->setObjectName(QStringLiteral("actAnimationSize%1").arg(size));
        action->setCheckable(true);
        action->setData(size);
        action->setChecked(size == animationClipSizes()[DefaultAnimationClipSizeIndex]);
        m_animationSizes->addAction(action);
    }
    menu->addSeparator();
    m_animationLoopAction = menu->addAction(QStringLiteral("循环播放"));
    m_animationLoopAction->setObjectName(QStringLiteral("actAnimationLoop"));
    m_animationLoopAction->setCheckable(true);
    m_animationLoopAction->setChecked(true);
    // By default the file shows what the screen's animation shows.
    m_animationSheetLookAction = menu->addAction(QStringLiteral("用笔顺图的颜色和标注"));
    m_animationSheetLookAction->setObjectName(QStringLiteral("actAnimationSheetLook"));
    m_animationSheetLookAction->setToolTip(
        QStringLiteral("动画演示按笔顺图的颜色、描红和学习标注导出，而不是屏幕上动画的蓝色和绿格"));
    m_animationSheetLookAction->setCheckable(true);
    m_saveAnimationButton->setMenu(menu);
    connect(m_saveAnimationButton, &QToolButton::clicked, this, &MainWindow::saveAnimation);

    auto* grid = static_cast<QGridLayout*>(m_savePictureGroup->layout());
    grid->removeWidget(m_savePictureButton);
    grid->addWidget(m_savePictureButton, 0, 1);
    grid->addWidget(m_saveAnimationButton, 1, 1);
    m_savePictureButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_saveAnimationButton->setMinimumWidth(m_savePictureButton->sizeHint().width());
}

AnimationClipSettings MainWindow::animationClipSettings() const {
    AnimationClipSettings settings;
    const bool steps = QueryType(m_queryTypeGroup->itemIndex()) == QueryType::StrokeSteps;
    settings.kind = steps ? AnimationKind::Strokes : AnimationKind::Pieces;
    // The stroke-by-stroke display draws in the sheet's look on screen too.
    settings.look = steps || m_animationSheetLookAction->isChecked()
                        ? sheetSettings()
                        : onScreenAnimationLook(sheetSettings());
    settings.look.showOutline |= !steps && m_state.Playback.outline;
    settings.size = m_animationSizes->checkedAction()->data().toInt();
    settings.speed = m_state.Playback.speed;
    settings.loops = m_animationLoopAction->isChecked();
    return settings;
}

AnimationPieceSource animationPieceSource(const SharedState& state) {
    AnimationPieceSource source;
    if (!state.PrivateFonts || !state.StrokeTypeTable)
        return source;
    source.pieces = [&state](const QString& character, const CellPlacement& cell) {
        return animationPieces(*state.PrivateFonts, state.StrokeFontFamily, state.AnimFontFamily,
                               character, cell);
    };
    source.directions = [&state](const QString& character) {
        return state.StrokeTypeTable->lookup(character);
    };
    return source;
}

void MainWindow::saveAnimation() {
    const QString character = characterToSave();
    if (character.isEmpty() || !m_state.PrivateFonts || !m_state.StrokeTypeTable)
        return;
    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    const AnimationPieceSource source = animationPieceSource(m_state);
    saveStrokeAnimationAs(
        this, glyphs, [&](const CellPlacement& cell) { return source.pieces(character, cell); },
        character, source.directions(character), animationClipSettings());
}

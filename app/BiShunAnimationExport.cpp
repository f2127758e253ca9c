// SPDX-License-Identifier: MIT
// Tab 1's "导出动画": the current character's animation as a file, in the
// tab's look, with the size and loop chosen in the button's menu.
#include "app/BiShunAnimationExport.h"

#include "app/BiShun.h"
#include "app/QueryType.h"
#include "output/SaveAnimationCommand.h"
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
void TForm1::createAnimationExportButton() {
    btnSaveAnimation = makeControl<QToolButton>(grp2, "btnSaveAnimation");
    btnSaveAnimation->setText(QStringLiteral("导出动画"));
    btnSaveAnimation->setToolTip(
        QStringLiteral("把当前汉字的动画演示或逐笔显示保存为动画文件（GIF、APNG、SVG），"
                       "可放进课件和网页；箭头里选择大小和循环播放"));
    btnSaveAnimation->setPopupMode(QToolButton::MenuButtonPopup);
    btnSaveAnimation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* menu = new QMenu(btnSaveAnimation);
    menu->setObjectName(QStringLiteral("mnuSaveAnimation"));
    menu->addSection(QStringLiteral("大小（像素）"));
    animationSizes = new QActionGroup(menu);
    for (const int size : animationClipSizes()) {
        QAction* action = menu->addAction(QString::number(size));
        action->setObjectName(QStringLiteral("actAnimationSize%1").arg(size));
        action->setCheckable(true);
        action->setData(size);
        action->setChecked(size == animationClipSizes()[DefaultAnimationClipSizeIndex]);
        animationSizes->addAction(action);
    }
    menu->addSeparator();
    actAnimationLoop = menu->addAction(QStringLiteral("循环播放"));
    actAnimationLoop->setObjectName(QStringLiteral("actAnimationLoop"));
    actAnimationLoop->setCheckable(true);
    actAnimationLoop->setChecked(true);
    btnSaveAnimation->setMenu(menu);
    connect(btnSaveAnimation, &QToolButton::clicked, this, &TForm1::btnSaveAnimationClick);

    auto* grid = static_cast<QGridLayout*>(grp2->layout());
    grid->removeWidget(btn2);
    grid->addWidget(btn2, 0, 1);
    grid->addWidget(btnSaveAnimation, 1, 1);
    btn2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    btnSaveAnimation->setMinimumWidth(btn2->sizeHint().width());
}

AnimationClipSettings tabAnimationSettings(const TForm1& form, const SharedState& state) {
    AnimationClipSettings settings;
    settings.look = form.sheetSettings();
    const bool steps = QueryType(form.rg11->itemIndex()) == QueryType::StrokeSteps;
    settings.kind = steps ? AnimationKind::Strokes : AnimationKind::Pieces;
    settings.look.showOutline |= !steps && state.Playback.outline;
    settings.size = form.animationSizes->checkedAction()->data().toInt();
    settings.speed = state.Playback.speed;
    settings.loops = form.actAnimationLoop->isChecked();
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

void TForm1::btnSaveAnimationClick() {
    const QString character = characterToSave();
    if (character.isEmpty() || !m_state.PrivateFonts || !m_state.StrokeTypeTable)
        return;
    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    const AnimationPieceSource source = animationPieceSource(m_state);
    saveStrokeAnimationAs(
        this, glyphs, [&](const CellPlacement& cell) { return source.pieces(character, cell); },
        character, source.directions(character), tabAnimationSettings(*this, m_state));
}

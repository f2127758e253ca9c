// SPDX-License-Identifier: MIT
// The stroke-order tab's sheet and pictures: the settings read from the
// controls, the sheet in the display, the save commands and the batch export.
#include "app/AnimationExportButton.h"
#include "app/QueryType.h"
#include "app/SharedState.h"
#include "app/StrokeOrderTab.h"
#include "commands/SaveAnimationCommand.h"
#include "commands/SavePictureCommand.h"
#include "output/StrokeExport.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/PieceReveal.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeSheet.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"
#include "ui/Seams.h"
#include "windows/BatchExportDialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>

SheetSettings StrokeOrderTab::sheetSettings() const {
    return m_look.settings();
}

PictureRequest StrokeOrderTab::pictureRequest() const {
    PictureRequest request;
    request.sheet = sheetSettings();
    request.type = PictureType(m_pictureTypeGroup->itemIndex());
    request.resolution = PictureResolution(m_resolutionGroup->itemIndex());
    request.pointsPerPixel = m_shared.PointsPerPixel;
    return request;
}

void StrokeOrderTab::showStrokeSheet(const QString& str) {
    const SheetSettings settings = sheetSettings();
    // Checked before the display is touched, so the last sheet stays.
    if (const QString problem = sheetSettingsProblem(settings); !problem.isEmpty()) {
        dialogs().message(window(), problem);
        return;
    }
    const SheetGeometry geometry = sheetGeometry(settings, m_shared.PointsPerPixel);

    m_displayScroller->setFillsBox(m_displayImage, false);
    m_displayImage->setPicture(QImage());
    m_displayImage->setGeometry(0, 0, m_displayPanel->width(), m_displayPanel->height());
    m_displayScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    int zx = 0;
    int zy = 0;
    const int strokes = countStrokes(str, geometry.emSize, zx, zy);
    if (strokes < 1) {
        dialogs().message(window(), noStrokeDataMessage());
        return;
    }
    const SheetLayout layout =
        layoutScreenSheet(geometry, strokes, m_displayPanel->size(),
                          {m_shared.PointsPerPixel, m_shared.PixelsPerPoint});
    if (!imageSizeAllowed(layout.imageSize * devicePixelRatioF())) {
        dialogs().message(window(), sheetTooLargeMessage());
        return;
    }
    m_displayImage->resize(layout.imageSize);
    m_displayScroller->setHorizontalScrollBarPolicy(
        layout.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(
        layout.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const FontGlyphSource glyphs(*m_shared.PrivateFonts, m_shared.StrokeFontFamily);
    StrokeGlyph glyph = sheetGlyph(glyphs, str, geometry.emSize,
                                   QPointF(layout.left + zx, layout.top + zy), settings);
    glyph.strokeNames = sheetStrokeNames(glyphs, layout, str, settings);
    const QList<QPainterPath> numbers = sheetStrokeNumbers(glyphs, layout, glyph, settings);
    // Drawn at the screen's own density, so the strokes stay sharp.
    const QImage sheet = renderSheetImage(layout, glyph, settings, m_shared.PixelsPerPoint,
                                          devicePixelRatioF(), numbers);
    if (sheet.isNull()) {
        dialogs().message(window(), sheetTooLargeMessage());
        return;
    }
    m_displayImage->setPicture(sheet);
}

bool StrokeOrderTab::saveStrokeSheetPicture(const QString& str, const QString& Fdir) {
    if (!m_shared.PrivateFonts)
        return false;
    const FontGlyphSource glyphs(*m_shared.PrivateFonts, m_shared.StrokeFontFamily);
    const WriteResult saved = ::saveStrokePicture(glyphs, str, Fdir, pictureRequest());
    if (!saved)
        dialogs().message(window(), saved.message);
    return bool(saved);
}

QString StrokeOrderTab::characterToSave() {
    if (m_queryEdit->text().isEmpty()) {
        dialogs().message(window(), tr("请先输入汉字！"));
        return {};
    }
    if (!m_queryEdit->hasSelectedText())
        selectOneCharacterAt(0);
    const QString character = m_queryEdit->selectedText().left(1);
    // The screen shows what is being saved.
    if (character != m_display.CurrentChar)
        runQuery();
    QCoreApplication::processEvents();
    if (!supports(character)) {
        dialogs().message(window(), tr("该汉字不在标准字库中！"));
        return {};
    }
    return character;
}

void StrokeOrderTab::saveSheetPicture() {
    const QString character = characterToSave();
    if (character.isEmpty())
        return;
    const FontGlyphSource glyphs(*m_shared.PrivateFonts, m_shared.StrokeFontFamily);
    saveStrokePictureAs(window(), glyphs, character, pictureRequest());
}

void StrokeOrderTab::openBatchExport() {
    if (!m_batchExportDialog || !m_shared.PrivateFonts || !m_shared.SupportedChars)
        return;
    const FontGlyphSource glyphs(*m_shared.PrivateFonts, m_shared.StrokeFontFamily);
    m_batchExportDialog->setSource(
        {&glyphs,
         {m_shared.SupportedChars->text(), m_shared.SupportedChars->gb2312Text()},
         [this] { return pictureRequest(); },
         &m_shared.LastChosenFolder,
         [this] { return animationClipSettings(); },
         animationPieceSource()});
    m_batchExportDialog->exec();
    m_batchExportDialog->setSource({});
}

AnimationClipSettings StrokeOrderTab::animationClipSettings() const {
    AnimationClipSettings settings;
    const bool steps = QueryType(m_queryTypeGroup->itemIndex()) == QueryType::StrokeSteps;
    settings.kind = steps ? AnimationKind::Strokes : AnimationKind::Pieces;
    // The stroke-by-stroke display draws in the sheet's look on screen too.
    settings.look = steps || m_saveAnimationButton->usesSheetLook()
                        ? sheetSettings()
                        : onScreenAnimationLook(sheetSettings());
    settings.look.showOutline |= !steps && m_display.Playback.outline;
    settings.size = m_saveAnimationButton->clipSize();
    settings.speed = m_display.Playback.speed;
    settings.loops = m_saveAnimationButton->loops();
    return settings;
}

AnimationPieceSource StrokeOrderTab::animationPieceSource() const {
    AnimationPieceSource source;
    const SharedState& state = m_shared;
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

void StrokeOrderTab::saveAnimation() {
    const QString character = characterToSave();
    if (character.isEmpty() || !m_shared.PrivateFonts || !m_shared.StrokeTypeTable)
        return;
    const FontGlyphSource glyphs(*m_shared.PrivateFonts, m_shared.StrokeFontFamily);
    const AnimationPieceSource source = animationPieceSource();
    saveStrokeAnimationAs(
        window(), glyphs, [&](const CellPlacement& cell) { return source.pieces(character, cell); },
        character, source.directions(character), animationClipSettings());
}

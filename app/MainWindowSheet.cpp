// SPDX-License-Identifier: MIT
// The stroke-order sheet of tab 1 and its pictures: the settings read from
// the controls, the display in m_displayImage, the save command and the batch export.
#include "app/MainWindow.h"
#include "app/MainWindowAnimationExport.h"
#include "commands/SavePictureCommand.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeSheet.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"
#include "ui/Seams.h"
#include "windows/BatchExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>

SheetSettings MainWindow::sheetSettings() const {
    SheetSettings settings;
    settings.fontSize = parseCountText(m_glyphSizeBox->currentText());
    settings.perRow = parseCountText(m_cellsPerRowBox->currentText());
    settings.horizontalGapIndex = m_horizontalGapBox->currentIndex();
    settings.verticalGapIndex = m_verticalGapBox->currentIndex();
    settings.splitMode = SplitMode(m_splitModeGroup->itemIndex());
    settings.mainColor = m_mainColourSwatch->color();
    settings.traceColor = m_tracingColourSwatch->color();
    settings.gridColor = m_gridColourSwatch->color();
    settings.gridStyle = GridStyle(m_gridStyleList->currentIndex());
    settings.gridLineStyle = GridLineStyle(m_gridLineStyleList->currentIndex());
    settings.showOutline = m_outlineCheck->isChecked();
    readStrokeTabAids(settings);
    return settings;
}

PictureRequest MainWindow::pictureRequest() const {
    PictureRequest request;
    request.sheet = sheetSettings();
    request.type = PictureType(m_pictureTypeGroup->itemIndex());
    request.resolution = PictureResolution(m_resolutionGroup->itemIndex());
    request.pointsPerPixel = m_state.PointsPerPixel;
    return request;
}

void MainWindow::showStrokeSheet(const QString& str) {
    const SheetSettings settings = sheetSettings();
    // Checked before the display is touched, so the last sheet stays.
    if (const QString problem = sheetSettingsProblem(settings); !problem.isEmpty()) {
        dialogs().message(this, problem);
        return;
    }
    const SheetGeometry geometry = sheetGeometry(settings, m_state.PointsPerPixel);

    m_displayScroller->setFillsBox(m_displayImage, false);
    m_displayImage->setPicture(QImage());
    m_displayImage->setGeometry(0, 0, m_displayPanel->width(), m_displayPanel->height());
    m_displayScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    int zx = 0;
    int zy = 0;
    const int strokes = countStrokes(str, geometry.emSize, zx, zy);
    if (strokes < 1) {
        dialogs().message(this, noStrokeDataMessage());
        return;
    }
    const SheetLayout layout = layoutScreenSheet(geometry, strokes, m_displayPanel->size(),
                                                 {m_state.PointsPerPixel, m_state.PixelsPerPoint});
    if (!imageSizeAllowed(layout.imageSize * devicePixelRatioF())) {
        dialogs().message(this, sheetTooLargeMessage());
        return;
    }
    m_displayImage->resize(layout.imageSize);
    m_displayScroller->setHorizontalScrollBarPolicy(
        layout.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(
        layout.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    StrokeGlyph glyph = sheetGlyph(glyphs, str, geometry.emSize,
                                   QPointF(layout.left + zx, layout.top + zy), settings);
    glyph.strokeNames = sheetStrokeNames(glyphs, layout, str, settings);
    const QList<QPainterPath> numbers = sheetStrokeNumbers(glyphs, layout, glyph, settings);
    // Drawn at the screen's own density, so the strokes stay sharp.
    const QImage sheet = renderSheetImage(layout, glyph, settings, m_state.PixelsPerPoint,
                                          devicePixelRatioF(), numbers);
    if (sheet.isNull()) {
        dialogs().message(this, sheetTooLargeMessage());
        return;
    }
    m_displayImage->setPicture(sheet);
}

bool MainWindow::saveStrokeSheetPicture(const QString& str, const QString& Fdir) {
    if (!m_state.PrivateFonts)
        return false;
    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    const WriteResult saved = ::saveStrokePicture(glyphs, str, Fdir, pictureRequest());
    if (!saved)
        dialogs().message(this, saved.message);
    return bool(saved);
}

QString MainWindow::characterToSave() {
    if (m_queryEdit->text().isEmpty()) {
        dialogs().message(this, QStringLiteral("请先输入汉字！"));
        return {};
    }
    if (!m_queryEdit->hasSelectedText())
        selectOneCharacterAt(0);
    const QString character = m_queryEdit->selectedText().left(1);
    // The screen shows what is being saved.
    if (character != m_state.CurrentChar)
        runQuery();
    QCoreApplication::processEvents();
    if (!m_state.SupportedChars || !m_state.SupportedChars->contains(character)) {
        dialogs().message(this, QStringLiteral("该汉字不在标准字库中！"));
        return {};
    }
    return character;
}

void MainWindow::saveSheetPicture() {
    const QString character = characterToSave();
    if (character.isEmpty())
        return;
    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    saveStrokePictureAs(this, glyphs, character, pictureRequest());
}

void MainWindow::openBatchExport() {
    if (!m_batchExportDialog || !m_state.PrivateFonts || !m_state.SupportedChars)
        return;
    const FontGlyphSource glyphs(*m_state.PrivateFonts, m_state.StrokeFontFamily);
    m_batchExportDialog->setSource(
        {&glyphs,
         {m_state.SupportedChars->text(), m_state.SupportedChars->gb2312Text()},
         [this] { return pictureRequest(); },
         &m_state.LastChosenFolder,
         [this] { return animationClipSettings(); },
         animationPieceSource(m_state)});
    m_batchExportDialog->exec();
    m_batchExportDialog->setSource({});
}

// SPDX-License-Identifier: MIT
// The Chinese copybook of tab 3: settings read from the controls, the page
// count and page field, the preview, saving and printing.
#include "app/ChineseCopybookTab.h"
#include "app/SharedState.h"
#include "app/TabBuilding.h"
#include "assets/AssetLoading.h"
#include "commands/CopybookOutput.h"
#include "commands/SavePictureCommand.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/CopybookText.h"
#include "copybook/CopybookTexts.h"
#include "copybook/PageNumberFont.h"
#include "copybook/WordListFile.h"
#include "output/FolderPath.h"
#include "pinyin/ReadingText.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>

// A snapshot of the controls, returned by value. Several fields are list or group indexes cast to
// enumerations, so reordering the items of such a control silently changes what is drawn.
ChineseCopybookSettings ChineseCopybookTab::settings() const {
    ChineseCopybookSettings settings;
    settings.rowsPerCharacter = m_copybookRowsBox->currentIndex() + 1;
    settings.tracingRows = m_copybookTracingRowsBox->currentIndex();
    settings.modelColor = m_copybookModelColourSwatch->color();
    settings.tracingColor = m_copybookTracingColourSwatch->color();
    settings.gridColor = m_copybookGridColourSwatch->color();
    settings.gridStyle = GridStyle(m_copybookGridStyleList->currentIndex());
    settings.gridLineStyle = GridLineStyle(m_copybookGridLineStyleList->currentIndex());
    settings.modelCopy = m_copybookModelFirstCheck->isChecked();
    settings.pageNumbers = m_copybookPageNumbersCheck->isChecked();
    settings.twoSided = m_copybookArrangementGroup->itemIndex() == 1;
    settings.pinyinGrid = m_pinyinGridCheck->isChecked();
    settings.toneSandhi = m_toneSandhiCheck->isChecked();
    // Unticked does not mean a fixed modern reading: the register is then detected from the text.
    settings.pinyinReading =
        m_classicalReadingCheck->isChecked() ? ReadingRegister::Classical : ReadingRegister::Detect;
    settings.strokeOrderLine = m_strokeOrderLineCheck->isChecked();
    settings.strokeNames = m_copybookStrokeNamesCheck->isChecked();
    settings.hollowTracing = m_copybookTracingStyleGroup->itemIndex() == 1;
    settings.content = CopybookContent(m_contentCombo->currentIndex());
    // A greyed option counts as off whatever its tick says. The same test guards the two options
    // below.
    settings.answerPages = m_answerPageCheck->isEnabled() && m_answerPageCheck->isChecked();
    settings.answersInRed = m_answerRedCheck->isEnabled() && m_answerRedCheck->isChecked();
    settings.keepBlocksWhole = m_wholeBlocksCheck->isEnabled() && m_wholeBlocksCheck->isChecked();
    return settings;
}

CopybookPictureFormat ChineseCopybookTab::pictureFormat() const {
    return {PictureType(m_copybookPictureTypeGroup->itemIndex()),
            PictureResolution(m_copybookResolutionGroup->itemIndex())};
}

// Reads the text and the settings at the moment of the call, so pages made earlier do not follow
// later edits and each command makes its own. The result is null while the private fonts are not
// loaded; every caller has to check for that.
std::unique_ptr<ChineseCopybookPages> ChineseCopybookTab::makePages(int first, int last) const {
    if (!m_shared.PrivateFonts)
        return nullptr;
    const PrivateFonts& fonts = *m_shared.PrivateFonts;
    const FontGlyphSource glyphs(fonts, m_shared.StrokeFontFamily);
    return std::make_unique<ChineseCopybookPages>(glyphs, letterFontPageNumbers(fonts),
                                                  m_copybookTextEdit->text(), settings(),
                                                  m_shared.PointsPerPixel, first, last);
}

std::unique_ptr<ChineseCopybookPages> ChineseCopybookTab::makePages() const {
    return makePages(1, INT_MAX);
}

// Empty text leaves the label, the range and the page as they were. Otherwise the page shown
// always returns to 1, since the old page may not exist in the new count.
void ChineseCopybookTab::countPages() {
    const QString text = m_copybookTextEdit->text();
    if (text.isEmpty())
        return;
    // The pages' count alone: no page's glyphs are gathered.
    const std::unique_ptr<ChineseCopybookPages> counted = makePages(1, 0);
    // Without fonts there are no pages to ask, so the count is worked out from the number of
    // characters and the rows for each. That fallback is not given the content, the pinyin band or
    // the stroke-order line.
    const int pages = counted ? counted->pageCount()
                              : CopybookPageCount(copybookCharacters(text).size(),
                                                  m_copybookRowsBox->currentIndex() + 1);
    m_copybookPageCountLabel->setText(tr("共：%1 页A4纸").arg(pages));
    m_counted = true;
    m_currentPage = 1;
    {
        // The field is set back to 1 here; that is no page change of its own.
        const QSignalBlocker quiet(m_copybookPageEdit);
        // Unblocked, this would run pageChanged() and draw a preview in the middle of the count;
        // the callers draw once when it is done.
        m_copybookPageEdit->setText(QStringLiteral("1"));
    }
    // Comes after the field is back at 1, so lowering the maximum, say from 5 to 2, does not meet
    // a field that still shows 5.
    m_copybookPageUpDown->setMaximum(pages);
}

// Also the slot for settings other than the text that can change the page count. When the text is
// empty both steps do nothing and the last preview stays.
void ChineseCopybookTab::textChanged() {
    countPages();
    m_copybookPreviewButton->click();
}

void ChineseCopybookTab::pageChanged() {
    const QString field = m_copybookPageEdit->text();
    // The field is empty for a moment while a new number is typed; the page shown stays until a
    // digit arrives.
    if (field.isEmpty())
        return;
    // Page 0 shows page 1, as does any number the field cannot hold.
    m_currentPage = usableCopybookPage(field.toInt());
    if (!m_counted)
        countPages();
    m_copybookPreviewButton->click();
}

// Goes back to page 1 as well, through countPages().
void ChineseCopybookTab::arrangementChanged() {
    countPages();
    m_copybookPreviewButton->click();
}

void ChineseCopybookTab::pickColour(ColorSwatch* swatch) {
    // The outcome of the dialog is not looked at: the page is drawn again even if no colour was
    // picked. The page shown does not change.
    pickSwatchColour(window(), swatch);
    m_copybookPreviewButton->click();
}

void ChineseCopybookTab::pickModelColour() {
    pickColour(m_copybookModelColourSwatch);
}

void ChineseCopybookTab::pickGridColour() {
    pickColour(m_copybookGridColourSwatch);
}

void ChineseCopybookTab::pickTracingColour() {
    pickColour(m_copybookTracingColourSwatch);
}

void ChineseCopybookTab::preview() {
    if (m_copybookTextEdit->text().isEmpty())
        return;
    drawPreview();
}

void ChineseCopybookTab::drawPreview() {
    // First and last are the same page, so only the page on show is prepared, however long the
    // text is.
    const std::unique_ptr<ChineseCopybookPages> pages = makePages(m_currentPage, m_currentPage);
    if (!pages)
        return;
    // The picture is made for the screen's pixel ratio, so that lines stay sharp on a high-density
    // display. The leading :: names the free function.
    const bool complete = ::DrawCopybookPreview(
        m_preview.image->freshPicture(m_preview.image->devicePixelRatioF()), *pages, m_currentPage,
        m_shared.PointsPerPixel, m_shared.PixelsPerPoint);
    // Requested before the message, so that what could be drawn is shown even when stroke data is
    // lacking for part of the page.
    m_preview.image->update();
    if (!complete)
        dialogs().message(window(), noStrokeDataMessage());
}

bool ChineseCopybookTab::refusesBracketReading() {
    // Readings matter only where pinyin is used: in the pinyin band and on the two worksheets. The
    // comparison relies on the worksheets being the last items of the list: with the band off, 词语
    // at index 1 skips the check and 看拼音写词语 at index 2 does not.
    if (!m_pinyinGridCheck->isChecked() &&
        m_contentCombo->currentIndex() < int(CopybookContent::PinyinToWords))
        return false;
    const QString refused = readReadingText(m_copybookTextEdit->text()).error;
    if (refused.isEmpty())
        return false;
    dialogs().message(window(), refused);
    return true;
}

void ChineseCopybookTab::savePages() {
    // The empty test comes first, so empty text ends the command without reading any brackets or
    // showing a message. printPages() and exportPdf() start the same way.
    if (m_copybookTextEdit->text().isEmpty() || refusesBracketReading())
        return;
    const std::unique_ptr<ChineseCopybookPages> pages = makePages();
    if (!pages || pages->pageCount() == 0)
        return;
    // No second output run can start while this one lets the window repaint.
    m_copybookSaveButton->setEnabled(false);
    m_copybookPrintButton->setEnabled(false);
    SaveCopybookPages(window(), m_shared.LastChosenFolder, *pages, pictureFormat());
    m_copybookSaveButton->setEnabled(true);
    m_copybookPrintButton->setEnabled(true);
}

void ChineseCopybookTab::printPages() {
    if (m_copybookTextEdit->text().isEmpty() || refusesBracketReading())
        return;
    // Shared ownership, unlike in savePages() and exportPdf(): the pages are handed over to the
    // print call and may outlive this method.
    std::shared_ptr<const ChineseCopybookPages> pages = makePages();
    if (!pages || pages->pageCount() == 0)
        return;
    CopybookPrintJob job;
    job.controls = {m_copybookPrintButton, m_copybookPdfButton, m_copybookSaveGroup};
    job.title = chineseCopybookTitle();
    PrintCopybookPages(window(), job, std::move(pages));
}

void ChineseCopybookTab::exportPdf() {
    if (m_copybookTextEdit->text().isEmpty() || refusesBracketReading())
        return;
    const std::unique_ptr<ChineseCopybookPages> pages = makePages();
    if (!pages || pages->pageCount() == 0)
        return;
    // The pages are only lent here and are destroyed when this method returns, so the export must
    // be finished with them by then.
    ExportCopybookPdf(window(), m_shared.LastChosenFolder, *pages, chineseCopybookTitle(),
                      {m_copybookPdfButton, m_copybookPrintButton, m_copybookSaveGroup});
}

void ChineseCopybookTab::openWordList() {
    const std::optional<QString> chosen = dialogs().openFileName(
        window(), tr("打开词语表"), m_shared.LastChosenFolder, tr("文本文件(*.txt);;所有文件(*)"));
    // A dialog can end without a file in two ways, no value or an empty name, and both leave the
    // text as it is.
    if (!chosen || chosen->isEmpty())
        return;
    // Remembered before the file is read, so the next dialog opens in this folder even if reading
    // fails.
    m_shared.LastChosenFolder = withTrailingSeparator(QFileInfo(*chosen).absolutePath());
    const WordListRead read = readWordList(*chosen);
    if (!read.error.isEmpty()) {
        dialogs().message(window(), read.error);
        return;
    }
    // Replaces the whole text. If it differs from the old one, the box's signal runs
    // textChanged(), which counts and draws; no call is needed here.
    m_copybookTextEdit->setText(read.text);
    // Compares the file's text and not the box's, which setText() has already cut. With
    // QLineEdit's default limit of 32767, a list of 40000 characters keeps its first 32767 and the
    // message names that number.
    if (read.text.size() > m_copybookTextEdit->maxLength())
        dialogs().message(
            window(),
            tr("词语表太长，只读入了前 %1 个字符。").arg(m_copybookTextEdit->maxLength()));
}

void ChineseCopybookTab::saveWordList() {
    const QString proposed = tr("词语表.txt");
    const std::optional<QString> chosen = dialogs().saveFileName(
        window(), tr("保存词语表"),
        m_shared.LastChosenFolder.isEmpty() ? proposed
                                            : QDir(m_shared.LastChosenFolder).filePath(proposed),
        tr("文本文件(*.txt)"));
    if (!chosen || chosen->isEmpty())
        return;
    m_shared.LastChosenFolder = withTrailingSeparator(QFileInfo(*chosen).absolutePath());
    // Any answer but Yes leaves the existing file untouched, though the folder chosen is already
    // remembered.
    if (QFileInfo::exists(*chosen) &&
        dialogs().question(window(), overwriteQuestion()) != Dialogs::Answer::Yes)
        return;
    // The box's text is written as it stands, without the bracket check that the page outputs
    // make.
    const WriteResult written = writeWordList(*chosen, m_copybookTextEdit->text());
    if (!written)
        dialogs().message(window(), written.message);
}

// SPDX-License-Identifier: MIT
// The letter and digit copybook of tab 4: its events, the page count, the
// preview and the settings read from its controls.
#include "app/LetterCopybookTab.h"
#include "app/SharedState.h"
#include "app/TabBuilding.h"
#include "commands/CopybookOutput.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/CopybookTexts.h"
#include "copybook/LetterKeyFilter.h"
#include "copybook/LetterPage.h"
#include "ui/ColorSwatch.h"
#include "ui/EventHook.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Keeps the page count, the page shown and the preview in step with the controls, and hands the
// pages to saving, printing and PDF export. A change of text, kind or rows goes through
// countPages(), which returns to page 1, and then preview(); the other settings only redraw. The
// controls themselves hold the settings, and pageSettings() reads them afresh for each preview or
// output. Previewing and all three outputs do nothing while the text is empty or the private fonts
// are not loaded.
QString invalidPageMessage(const QString& typed) {
    return QCoreApplication::translate("LetterCopybookTab",
                                       "“%1”不是有效的页码，请输入 1 以上的整数。")
        .arg(typed);
}

// Keys that type characters the filter refuses are swallowed; typed text
// arrives as key presses or, from an input method, as one commit.
bool refusesTyping(QEvent* event, const std::function<bool(const QString&)>& allowed) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts such as copy and paste must get through, whatever character their key carries.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        // Arrow keys come with an empty text and Backspace usually with a control character, so
        // `allowed` decides about these as well.
        return !allowed(key->text());
    }
    // While a word is still being composed the commit string is empty; only the finished text is
    // put to the filter.
    if (event->type() == QEvent::InputMethod)
        return !allowed(static_cast<QInputMethodEvent*>(event)->commitString());
    return false;
}

} // namespace

// To be run once, after all controls exist; a second run would connect each handler twice.
void LetterCopybookTab::connectControls() {
    connect(m_letterTextEdit, &QLineEdit::textChanged, this, &LetterCopybookTab::textChanged);
    // A mouse press is never refused as typing, so it always gets as far as textMousePressed().
    hookEvents(m_letterTextEdit,
               [this](QEvent* event) { return textKeyPressed(event) || textMousePressed(event); });
    hookEvents(m_letterPageEdit,
               [](QEvent* event) { return refusesTyping(event, typedDigitsAllowed); });
    connect(m_letterPageEdit, &QLineEdit::textChanged, this, &LetterCopybookTab::pageChanged);
    // Rows per character change the page count, so they need rowsChanged(); tracing rows only
    // change how a page looks and go straight to preview().
    connect(m_letterRowsBox, &QComboBox::currentIndexChanged, this,
            &LetterCopybookTab::rowsChanged);
    connect(m_letterTracingRowsBox, &QComboBox::currentIndexChanged, this,
            &LetterCopybookTab::preview);
    connect(m_letterModelFirstCheck, &QCheckBox::toggled, this, &LetterCopybookTab::preview);
    connect(m_letterPageNumbersCheck, &QCheckBox::toggled, this, &LetterCopybookTab::preview);
    connect(m_letterKindGroup, &RadioGroup::clicked, this, &LetterCopybookTab::kindChanged);
    connect(m_letterTracingStyleGroup, &RadioGroup::clicked, this, &LetterCopybookTab::preview);
    for (ColorSwatch* swatch :
         {m_letterModelColourSwatch, m_letterTracingColourSwatch, m_letterGridColourSwatch})
        connect(swatch, &ColorSwatch::clicked, this, [this, swatch] {
            // The page is redrawn whether or not a new colour was picked.
            pickSwatchColour(window(), swatch);
            preview();
        });
    connect(m_letterPreviewButton, &QPushButton::clicked, this, &LetterCopybookTab::preview);
    connect(m_letterSaveButton, &QPushButton::clicked, this, &LetterCopybookTab::savePages);
    connect(m_letterPrintButton, &QPushButton::clicked, this, &LetterCopybookTab::printPages);
    connect(m_letterPdfButton, &QPushButton::clicked, this, &LetterCopybookTab::exportPdf);
}

LetterPageSettings LetterCopybookTab::pageSettings() const {
    LetterPageSettings settings;
    settings.type = LetterPageType(m_letterKindGroup->itemIndex());
    settings.text = m_letterTextEdit->text();
    // The rows list starts at 1 and the tracing list at 0: index 2 gives 3 rows per character,
    // index 1 gives 1 tracing row.
    settings.rowsPerCharacter = m_letterRowsBox->currentIndex() + 1;
    settings.tracingRows = m_letterTracingRowsBox->currentIndex();
    settings.modelColor = m_letterModelColourSwatch->color();
    settings.tracingColor = m_letterTracingColourSwatch->color();
    settings.gridColor = m_letterGridColourSwatch->color();
    settings.showModel = m_letterModelFirstCheck->isChecked();
    settings.showPageNumber = m_letterPageNumbersCheck->isChecked();
    // Item 1 is the hollow style; any other index counts as not hollow.
    settings.hollowTracing = m_letterTracingStyleGroup->itemIndex() == 1;
    settings.screenPointsPerPixel = m_shared.PointsPerPixel;
    return settings;
}

void LetterCopybookTab::countPages() {
    // An empty text leaves the last count, the page shown and the field's range as they were.
    if (m_letterTextEdit->text().isEmpty())
        return;
    const int pages =
        CopybookPageCount(m_letterTextEdit->text().size(), m_letterRowsBox->currentIndex() + 1);
    m_letterPageCountLabel->setText(tr("共：%1 页").arg(pages));
    m_pageShown = 1;
    m_counted = true;
    {
        // Every caller previews next; the page box need not do it as well.
        const QSignalBlocker quiet(m_letterPageEdit);
        m_letterPageEdit->setText(QStringLiteral("1"));
    }
    // Set after the field is back at 1, so the page shown lies within the new range: with page 6
    // of 8 on show, a drop to 2 pages would otherwise leave 6 above the maximum.
    m_letterPageUpDown->setMaximum(pages);
}

void LetterCopybookTab::preview() {
    if (m_letterTextEdit->text().isEmpty() || !m_shared.PrivateFonts)
        return;
    const int page = m_pageShown;
    // Asks for the shown page alone and with a grid inset of 0; the outputs below name no page and
    // use PageFileGridInset.
    const LetterPages pages(pageSettings(), *m_shared.PrivateFonts, 0, {page});
    ::DrawCopybookPreview(m_preview.image->freshPicture(m_preview.image->devicePixelRatioF()),
                          pages, page, m_shared.PointsPerPixel, m_shared.PixelsPerPoint);
}

void LetterCopybookTab::textChanged() {
    // kindChanged() also comes through here by way of setText(), when the group already shows the
    // new kind, so the text lands with the right one.
    if (m_letterKindGroup->itemIndex() == int(LetterPageType::Letters))
        m_letterText = m_letterTextEdit->text();
    else
        m_digitText = m_letterTextEdit->text();
    countPages();
    preview();
}

bool LetterCopybookTab::textKeyPressed(QEvent* event) {
    // Read at each event, so the filter follows the kind picked at that moment.
    const auto type = LetterPageType(m_letterKindGroup->itemIndex());
    return refusesTyping(event,
                         [type](const QString& typed) { return typedTextAllowed(type, typed); });
}

// The right button selects the whole text, ready to be replaced or copied.
bool LetterCopybookTab::textMousePressed(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_letterTextEdit->selectAll();
    // False passes the press on, so the box's own handling still follows.
    return false;
}

void LetterCopybookTab::rowsChanged() {
    countPages();
    preview();
}

void LetterCopybookTab::kindChanged() {
    // The setText() below fires textChanged(), which stores a sample shown for empty digits in
    // m_digitText as if it had been typed.
    if (m_letterKindGroup->itemIndex() == int(LetterPageType::Digits))
        m_letterTextEdit->setText(
            m_digitText.isEmpty() ? letterCopybookSampleText(LetterPageType::Digits) : m_digitText);
    else
        m_letterTextEdit->setText(m_letterText);
    // setText() sends no signal when the new text equals the old one, yet the kind has changed, so
    // the count and the preview are renewed here in any case.
    countPages();
    preview();
}

void LetterCopybookTab::pageChanged() {
    const QString typed = m_letterPageEdit->text();
    // The field is empty for a moment while a number is being replaced; the page shown stays until
    // a digit follows.
    if (typed.isEmpty())
        return;
    bool isNumber = false;
    const int page = typed.toInt(&isNumber);
    // The key filter does not see pasted text, and a number too large for int, such as 3000000000,
    // fails here too. The last valid page is put back with signals blocked, so that restoring it
    // does not start another redraw.
    if (!isNumber) {
        dialogs().message(window(), invalidPageMessage(typed));
        const QSignalBlocker quiet(m_letterPageEdit);
        m_letterPageEdit->setText(QString::number(m_pageShown));
        return;
    }
    // Page 0 holds nothing of use: the first page stands for it.
    m_pageShown = usableCopybookPage(page);
    if (!m_counted)
        countPages();
    preview();
}

CopybookPictureFormat LetterCopybookTab::pictureFormat() const {
    // Both casts need the radio items to stand in the order of the enum values.
    return {PictureType(m_letterPictureTypeGroup->itemIndex()),
            PictureResolution(m_letterResolutionGroup->itemIndex())};
}

void LetterCopybookTab::savePages() {
    if (m_letterTextEdit->text().isEmpty() || !m_shared.PrivateFonts)
        return;
    const LetterPages pages(pageSettings(), *m_shared.PrivateFonts, PageFileGridInset);
    // Pictures and the PDF use the same LastChosenFolder of the shared state.
    SaveCopybookPages(window(), m_shared.LastChosenFolder, pages, pictureFormat());
}

void LetterCopybookTab::printPages() {
    if (m_letterTextEdit->text().isEmpty() || !m_shared.PrivateFonts)
        return;
    // Read once, so the title and the pages belong to the same kind.
    const LetterPageSettings settings = pageSettings();
    CopybookPrintJob job;
    job.controls = {m_letterPrintButton, m_letterPdfButton, m_letterSaveGroup};
    job.title = letterCopybookTitle(settings.type);
    // The pages are held by a shared pointer, so the print job can keep them after this function
    // returns; the local pages of saving and PDF export end with their call.
    PrintCopybookPages(
        window(), job,
        std::make_shared<const LetterPages>(settings, *m_shared.PrivateFonts, PageFileGridInset));
}

void LetterCopybookTab::exportPdf() {
    if (m_letterTextEdit->text().isEmpty() || !m_shared.PrivateFonts)
        return;
    const LetterPageSettings settings = pageSettings();
    const LetterPages pages(settings, *m_shared.PrivateFonts, PageFileGridInset);
    ExportCopybookPdf(window(), m_shared.LastChosenFolder, pages,
                      letterCopybookTitle(settings.type),
                      {m_letterPdfButton, m_letterPrintButton, m_letterSaveGroup});
}

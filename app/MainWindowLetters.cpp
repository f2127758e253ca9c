// SPDX-License-Identifier: MIT
// The letter and digit copybook of tab 4: its events, the page count, the
// preview and the settings read from its controls.
#include "app/MainWindow.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString invalidPageMessage(const QString& typed) {
    return QStringLiteral("“%1”不是有效的页码，请输入 1 以上的整数。").arg(typed);
}

// Keys that type characters the filter refuses are swallowed; typed text
// arrives as key presses or, from an input method, as one commit.
bool refusesTyping(QEvent* event, const std::function<bool(const QString&)>& allowed) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        return !allowed(key->text());
    }
    if (event->type() == QEvent::InputMethod)
        return !allowed(static_cast<QInputMethodEvent*>(event)->commitString());
    return false;
}

} // namespace

void MainWindow::connectLetterTab() {
    connect(m_letterTextEdit, &QLineEdit::textChanged, this, &MainWindow::letterTextChanged);
    hookEvents(m_letterTextEdit, [this](QEvent* event) {
        return letterTextKeyPressed(event) || letterTextMousePressed(event);
    });
    hookEvents(m_letterPageEdit,
               [](QEvent* event) { return refusesTyping(event, typedDigitsAllowed); });
    connect(m_letterPageEdit, &QLineEdit::textChanged, this, &MainWindow::letterPageChanged);
    connect(m_letterRowsBox, &QComboBox::currentIndexChanged, this, &MainWindow::letterRowsChanged);
    connect(m_letterTracingRowsBox, &QComboBox::currentIndexChanged, this,
            &MainWindow::previewLetterPage);
    connect(m_letterModelFirstCheck, &QCheckBox::toggled, this, &MainWindow::previewLetterPage);
    connect(m_letterPageNumbersCheck, &QCheckBox::toggled, this, &MainWindow::previewLetterPage);
    connect(m_letterKindGroup, &RadioGroup::clicked, this, &MainWindow::letterKindChanged);
    connect(m_letterTracingStyleGroup, &RadioGroup::clicked, this, &MainWindow::previewLetterPage);
    for (ColorSwatch* swatch :
         {m_letterModelColourSwatch, m_letterTracingColourSwatch, m_letterGridColourSwatch})
        connect(swatch, &ColorSwatch::clicked, this, [this, swatch] {
            pickSwatchColour(this, swatch);
            previewLetterPage();
        });
    connect(m_letterPreviewButton, &QPushButton::clicked, this, &MainWindow::previewLetterPage);
    connect(m_letterSaveButton, &QPushButton::clicked, this, &MainWindow::saveLetterPages);
    connect(m_letterPrintButton, &QPushButton::clicked, this, &MainWindow::printLetterPages);
    connect(m_letterPdfButton, &QPushButton::clicked, this, &MainWindow::exportLetterPdf);
}

LetterPageSettings MainWindow::letterPageSettings() const {
    LetterPageSettings settings;
    settings.type = LetterPageType(m_letterKindGroup->itemIndex());
    settings.text = m_letterTextEdit->text();
    settings.rowsPerCharacter = m_letterRowsBox->currentIndex() + 1;
    settings.tracingRows = m_letterTracingRowsBox->currentIndex();
    settings.modelColor = m_letterModelColourSwatch->color();
    settings.tracingColor = m_letterTracingColourSwatch->color();
    settings.gridColor = m_letterGridColourSwatch->color();
    settings.showModel = m_letterModelFirstCheck->isChecked();
    settings.showPageNumber = m_letterPageNumbersCheck->isChecked();
    settings.hollowTracing = m_letterTracingStyleGroup->itemIndex() == 1;
    settings.screenPointsPerPixel = m_state.PointsPerPixel;
    return settings;
}

void MainWindow::CountLetterPages() {
    if (m_letterTextEdit->text().isEmpty())
        return;
    const int pages =
        CopybookPageCount(m_letterTextEdit->text().size(), m_letterRowsBox->currentIndex() + 1);
    m_letterPageCountLabel->setText(QStringLiteral("共：%1 页").arg(pages));
    m_state.LetterTabPage = 1;
    m_state.LetterPagesCounted = true;
    {
        // Every caller previews next; the page box need not do it as well.
        const QSignalBlocker quiet(m_letterPageEdit);
        m_letterPageEdit->setText(QStringLiteral("1"));
    }
    m_letterPageUpDown->setMaximum(pages);
}

void MainWindow::previewLetterPage() {
    if (m_letterTextEdit->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const int page = m_state.LetterTabPage;
    const LetterPages pages(letterPageSettings(), *m_state.PrivateFonts, 0, {page});
    ::DrawCopybookPreview(
        m_letterPreviewImage->freshPicture(m_letterPreviewImage->devicePixelRatioF()), pages, page,
        m_state.PointsPerPixel, m_state.PixelsPerPoint);
}

void MainWindow::letterTextChanged() {
    if (m_letterKindGroup->itemIndex() == int(LetterPageType::Letters))
        m_state.LetterText = m_letterTextEdit->text();
    else
        m_state.DigitText = m_letterTextEdit->text();
    CountLetterPages();
    previewLetterPage();
}

bool MainWindow::letterTextKeyPressed(QEvent* event) {
    const auto type = LetterPageType(m_letterKindGroup->itemIndex());
    return refusesTyping(event,
                         [type](const QString& typed) { return typedTextAllowed(type, typed); });
}

// The right button selects the whole text, ready to be replaced or copied.
bool MainWindow::letterTextMousePressed(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_letterTextEdit->selectAll();
    return false;
}

void MainWindow::letterRowsChanged() {
    CountLetterPages();
    previewLetterPage();
}

void MainWindow::letterKindChanged() {
    if (m_letterKindGroup->itemIndex() == int(LetterPageType::Digits))
        m_letterTextEdit->setText(m_state.DigitText.isEmpty()
                                      ? letterCopybookSampleText(LetterPageType::Digits)
                                      : m_state.DigitText);
    else
        m_letterTextEdit->setText(m_state.LetterText);
    CountLetterPages();
    previewLetterPage();
}

void MainWindow::letterPageChanged() {
    const QString typed = m_letterPageEdit->text();
    if (typed.isEmpty())
        return;
    bool isNumber = false;
    const int page = typed.toInt(&isNumber);
    if (!isNumber) {
        dialogs().message(this, invalidPageMessage(typed));
        const QSignalBlocker quiet(m_letterPageEdit);
        m_letterPageEdit->setText(QString::number(m_state.LetterTabPage));
        return;
    }
    // Page 0 holds nothing of use: the first page stands for it.
    m_state.LetterTabPage = usableCopybookPage(page);
    if (!m_state.LetterPagesCounted)
        CountLetterPages();
    previewLetterPage();
}

CopybookPictureFormat MainWindow::letterPictureFormat() const {
    return {PictureType(m_letterPictureTypeGroup->itemIndex()),
            PictureResolution(m_letterResolutionGroup->itemIndex())};
}

void MainWindow::saveLetterPages() {
    if (m_letterTextEdit->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const LetterPages pages(letterPageSettings(), *m_state.PrivateFonts, PageFileGridInset);
    SaveCopybookPages(this, m_state.LastChosenFolder, pages, letterPictureFormat());
}

void MainWindow::printLetterPages() {
    if (m_letterTextEdit->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const LetterPageSettings settings = letterPageSettings();
    CopybookPrintJob job;
    job.controls = {m_letterPrintButton, m_letterPdfButton, m_letterSaveGroup};
    job.title = letterCopybookTitle(settings.type);
    PrintCopybookPages(
        this, job,
        std::make_shared<const LetterPages>(settings, *m_state.PrivateFonts, PageFileGridInset));
}

void MainWindow::exportLetterPdf() {
    if (m_letterTextEdit->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const LetterPageSettings settings = letterPageSettings();
    const LetterPages pages(settings, *m_state.PrivateFonts, PageFileGridInset);
    ExportCopybookPdf(this, m_state.LastChosenFolder, pages, letterCopybookTitle(settings.type),
                      {m_letterPdfButton, m_letterPrintButton, m_letterSaveGroup});
}

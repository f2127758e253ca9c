// SPDX-License-Identifier: MIT
// The letter and digit copybook of tab 4: its events, the page count, the
// preview and the settings read from its controls.
#include "app/BiShun.h"
#include "copybook/CopybookOutput.h"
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

void TForm1::connectTab4() {
    connect(edt3, &QLineEdit::textChanged, this, &TForm1::edt3Change);
    hookEvents(edt3, [this](QEvent* event) { return edt3KeyPress(event) || edt3MouseDown(event); });
    hookEvents(edt5, [](QEvent* event) { return refusesTyping(event, typedDigitsAllowed); });
    connect(edt5, &QLineEdit::textChanged, this, &TForm1::edt5Change);
    connect(cbb11, &QComboBox::currentIndexChanged, this, &TForm1::cbb11Change);
    connect(cbb12, &QComboBox::currentIndexChanged, this, &TForm1::btn73Click);
    connect(chk6, &QCheckBox::toggled, this, &TForm1::btn73Click);
    connect(chk7, &QCheckBox::toggled, this, &TForm1::btn73Click);
    connect(rg8, &RadioGroup::clicked, this, &TForm1::rg8Click);
    connect(rgLetterHollowTracing, &RadioGroup::clicked, this, &TForm1::btn73Click);
    for (ColorSwatch* swatch : {pnl18, pnl19, pnl20})
        connect(swatch, &ColorSwatch::clicked, this,
                [this, swatch] { pickColour(swatch, &TForm1::btn73Click); });
    connect(btn73, &QPushButton::clicked, this, &TForm1::btn73Click);
    connect(btn74, &QPushButton::clicked, this, &TForm1::btn74Click);
    connect(btn75, &QPushButton::clicked, this, &TForm1::btn75Click);
    connect(btnLetterPdf, &QPushButton::clicked, this, &TForm1::btnLetterPdfClick);
}

LetterPageSettings TForm1::letterPageSettings() const {
    LetterPageSettings settings;
    settings.type = LetterPageType(rg8->itemIndex());
    settings.text = edt3->text();
    settings.rowsPerCharacter = cbb11->currentIndex() + 1;
    settings.tracingRows = cbb12->currentIndex();
    settings.modelColor = pnl18->color();
    settings.tracingColor = pnl19->color();
    settings.gridColor = pnl20->color();
    settings.showModel = chk6->isChecked();
    settings.showPageNumber = chk7->isChecked();
    settings.hollowTracing = rgLetterHollowTracing->itemIndex() == 1;
    settings.screenPointsPerPixel = m_state.PointsPerPixel;
    return settings;
}

void TForm1::CountLetterPages() {
    if (edt3->text().isEmpty())
        return;
    const int pages = CopybookPageCount(edt3->text().size(), cbb11->currentIndex() + 1);
    lbl27->setText(QStringLiteral("共：%1 页").arg(pages));
    m_state.LetterTabPage = 1;
    m_state.LetterPagesCounted = true;
    {
        // Every caller previews next; the page box need not do it as well.
        const QSignalBlocker quiet(edt5);
        edt5->setText(QStringLiteral("1"));
    }
    ud2->setMaximum(pages);
}

void TForm1::btn73Click() {
    if (edt3->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const int page = m_state.LetterTabPage;
    const LetterPages pages(letterPageSettings(), *m_state.PrivateFonts, 0, {page});
    ::DrawCopybookPreview(img3->freshPicture(img3->devicePixelRatioF()), pages, page,
                          m_state.PointsPerPixel, m_state.PixelsPerPoint);
}

void TForm1::edt3Change() {
    if (rg8->itemIndex() == int(LetterPageType::Letters))
        m_state.LetterText = edt3->text();
    else
        m_state.DigitText = edt3->text();
    CountLetterPages();
    btn73Click();
}

bool TForm1::edt3KeyPress(QEvent* event) {
    const auto type = LetterPageType(rg8->itemIndex());
    return refusesTyping(event,
                         [type](const QString& typed) { return typedTextAllowed(type, typed); });
}

// The right button selects the whole text, ready to be replaced or copied.
bool TForm1::edt3MouseDown(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        edt3->selectAll();
    return false;
}

void TForm1::cbb11Change() {
    CountLetterPages();
    btn73Click();
}

void TForm1::rg8Click() {
    if (rg8->itemIndex() == int(LetterPageType::Digits))
        edt3->setText(m_state.DigitText.isEmpty() ? letterCopybookSampleText(LetterPageType::Digits)
                                                  : m_state.DigitText);
    else
        edt3->setText(m_state.LetterText);
    CountLetterPages();
    btn73Click();
}

void TForm1::edt5Change() {
    const QString typed = edt5->text();
    if (typed.isEmpty())
        return;
    bool isNumber = false;
    const int page = typed.toInt(&isNumber);
    if (!isNumber) {
        dialogs().message(this, invalidPageMessage(typed));
        const QSignalBlocker quiet(edt5);
        edt5->setText(QString::number(m_state.LetterTabPage));
        return;
    }
    // Page 0 holds nothing of use: the first page stands for it.
    m_state.LetterTabPage = usableCopybookPage(page);
    if (!m_state.LetterPagesCounted)
        CountLetterPages();
    btn73Click();
}

CopybookPictureFormat TForm1::letterPictureFormat() const {
    return {PictureType(rg9->itemIndex()), PictureResolution(rg10->itemIndex())};
}

void TForm1::btn74Click() {
    if (edt3->text().isEmpty() || !m_state.PrivateFonts)
        return;
    m_state.PageOutputMode = 0;
    const LetterPages pages(letterPageSettings(), *m_state.PrivateFonts, PageFileGridInset);
    SaveCopybookPages(this, m_state.LastChosenFolder, pages, letterPictureFormat());
}

void TForm1::btn75Click() {
    if (edt3->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const LetterPageSettings settings = letterPageSettings();
    CopybookPrintJob job;
    job.printButton = btn75;
    job.saveGroup = grp5;
    job.format = letterPictureFormat();
    job.title = letterCopybookTitle(settings.type);
    job.tempPicDir = m_state.TempPicDir;
    m_state.PageOutputMode = 1;
    const LetterPages pages(settings, *m_state.PrivateFonts, PageFileGridInset);
    PrintCopybookPages(this, job, pages, m_state.PrintPageFiles);
}

void TForm1::btnLetterPdfClick() {
    if (edt3->text().isEmpty() || !m_state.PrivateFonts)
        return;
    const LetterPageSettings settings = letterPageSettings();
    const LetterPages pages(settings, *m_state.PrivateFonts, PageFileGridInset);
    ExportCopybookPdf(this, m_state.LastChosenFolder, pages, letterCopybookTitle(settings.type),
                      {btnLetterPdf, btn75, grp5});
}

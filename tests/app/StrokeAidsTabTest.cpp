// SPDX-License-Identifier: MIT
// The learning aids of tab 1 "学汉字笔顺": their controls, the sheet they
// redraw, the character's facts beside the query, and saved pictures that
// match momiao-export's.
#include "app/MainWindow.h"
#include "strokes/SheetSettings.h"
#include "tests/support/ExportProcess.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ColorSwatch.h"
#include "ui/ElidingLabel.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StrokeAidsTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    // Queries `text` as "查笔顺" does and returns the sheet shown.
    QImage sheetOf(const QString& text) {
        control<QLineEdit>(form, "edt1")->setText(text);
        QTest::mouseClick(control<QPushButton>(form, "btn1"), Qt::LeftButton);
        return control<ImageBox>(form, "img1")->picture();
    }

    bool hasPixel(const QImage& image, QRgb colour) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(StrokeAidsTab, EveryAidStartsOffWithItsCaptionColourAndHint) {
    struct Aid {
        const char* name;
        const char* caption;
    };
    for (const Aid& aid :
         {Aid{"chkHighlightNewStroke", "突出新笔画"}, Aid{"chkStrokeNumbers", "笔画序号"},
          Aid{"chkRadicalColor", "部首着色"}, Aid{"chkStrokeNames", "笔画名称"}}) {
        const auto* box = control<QCheckBox>(form, aid.name);
        EXPECT_EQ(box->text(), QString::fromUtf8(aid.caption)) << aid.name;
        EXPECT_FALSE(box->isChecked()) << aid.name;
        EXPECT_FALSE(box->toolTip().isEmpty()) << aid.name;
    }
    EXPECT_EQ(control<ColorSwatch>(form, "pnlHighlightColor")->color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnlRadicalColor")->color(), QColor(0x1E, 0x90, 0xFF));
    const SheetSettings read = form.strokeOrderTab().sheetSettings();
    EXPECT_FALSE(read.highlightNewStroke || read.strokeNumbers || read.colorRadical ||
                 read.strokeNames);
    EXPECT_TRUE(control<QLabel>(form, "lblPinyin")->text().isEmpty());
}

TEST_F(StrokeAidsTab, EachAidRedrawsTheSheetAndTurnedOffGivesTheSameSheetBack) {
    const QImage plain = sheetOf(QStringLiteral("想"));
    for (QCheckBox* aid :
         {control<QCheckBox>(form, "chkHighlightNewStroke"),
          control<QCheckBox>(form, "chkStrokeNumbers"), control<QCheckBox>(form, "chkRadicalColor"),
          control<QCheckBox>(form, "chkStrokeNames")}) {
        aid->setChecked(true);
        EXPECT_NE(control<ImageBox>(form, "img1")->picture(), plain)
            << aid->objectName().toStdString();
        aid->setChecked(false);
        EXPECT_EQ(control<ImageBox>(form, "img1")->picture(), plain)
            << aid->objectName().toStdString();
    }
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(StrokeAidsTab, TheAidColoursArePickedThroughTheColourDialogAndDrawn) {
    sheetOf(QStringLiteral("好"));
    control<QCheckBox>(form, "chkHighlightNewStroke")->setChecked(true);
    control<QCheckBox>(form, "chkRadicalColor")->setChecked(true);
    EXPECT_TRUE(hasPixel(control<ImageBox>(form, "img1")->picture(), qRgb(0xFF, 0, 0)));
    EXPECT_TRUE(hasPixel(control<ImageBox>(form, "img1")->picture(), qRgb(0x1E, 0x90, 0xFF)));
    seams.dialogs.colors.push_back(QColor(0, 0xC0, 0));
    seams.dialogs.colors.push_back(QColor(0xC0, 0, 0xC0));
    QTest::mouseClick(control<ColorSwatch>(form, "pnlHighlightColor"), Qt::LeftButton);
    QTest::mouseClick(control<ColorSwatch>(form, "pnlRadicalColor"), Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().sheetSettings().highlightColor, QColor(0, 0xC0, 0));
    EXPECT_EQ(form.strokeOrderTab().sheetSettings().radicalColor, QColor(0xC0, 0, 0xC0));
    EXPECT_TRUE(hasPixel(control<ImageBox>(form, "img1")->picture(), qRgb(0, 0xC0, 0)));
    EXPECT_TRUE(hasPixel(control<ImageBox>(form, "img1")->picture(), qRgb(0xC0, 0, 0xC0)));
    EXPECT_FALSE(hasPixel(control<ImageBox>(form, "img1")->picture(), qRgb(0xFF, 0, 0)));
}

TEST_F(StrokeAidsTab, PinyinAndStrokeCountFollowTheCharacterShown) {
    form.resize(994, 572); // the designed size, where the row has least room
    sheetOf(QStringLiteral("永远"));
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QStringLiteral("yǒng · 5画"));
    EXPECT_EQ(form.width(), 994);
    QTest::mouseClick(control<QPushButton>(form, "btn79"), Qt::LeftButton); // selects 永 first
    QTest::mouseClick(control<QPushButton>(form, "btn79"), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QStringLiteral("yuǎn · 7画"));
    control<QLineEdit>(form, "edt1")
        ->setText(QStringLiteral("A")); // refused: no character is shown
    QTest::mouseClick(control<QPushButton>(form, "btn1"), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QString());
    sheetOf(QStringLiteral("一"));
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QStringLiteral("yī · 1画"));
    sheetOf(QStringLiteral("长")); // a polyphone shows every reading, the default first
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QStringLiteral("cháng / zhǎng · 4画"));
    control<QLineEdit>(form, "edt1")->clear();
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QString());
}

// 和 has six readings: short of room they give way, the stroke count shows
// whole, the tooltip has everything, and the row keeps its width.
TEST_F(StrokeAidsTab, ManyReadingsGiveWayToTheStrokeCount) {
    form.resize(994, 572);
    sheetOf(QStringLiteral("和"));
    QTest::qWait(0); // the row's layout follows the text
    const auto* facts = control<ElidingLabel>(form, "lblPinyin");
    const QString whole = QStringLiteral("hé / hè / hú / huó / huò / huo · 8画");
    EXPECT_EQ(facts->text(), whole);
    EXPECT_EQ(facts->toolTip(), whole);
    EXPECT_EQ(form.width(), 994);
    const QString shown = facts->shownText();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("… · 8画"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(facts->font()).horizontalAdvance(shown), facts->contentsRect().width());
    // With room the whole text shows.
    control<ElidingLabel>(form, "lblPinyin")->resize(1000, facts->height());
    EXPECT_EQ(facts->shownText(), whole);
}

TEST_F(StrokeAidsTab, ThePictureSavedWithTheAidsIsMomiaoExportsPicture) {
    QTemporaryDir dir;
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("想"));
    QTest::mouseClick(control<RadioGroup>(form, "rg2")->findChildren<QAbstractButton*>().at(2),
                      Qt::LeftButton); // png
    QTest::mouseClick(control<RadioGroup>(form, "rg3")->findChildren<QAbstractButton*>().at(0),
                      Qt::LeftButton); // 96
    ASSERT_TRUE(form.strokeOrderTab().saveStrokeSheetPicture(
        QStringLiteral("想"), dir.filePath(QStringLiteral("plain.png"))));
    for (QCheckBox* aid : {control<QCheckBox>(form, "chkHighlightNewStroke"),
                           control<QCheckBox>(form, "chkStrokeNumbers"),
                           control<QCheckBox>(form, "chkRadicalColor")})
        aid->setChecked(true);
    ASSERT_TRUE(form.strokeOrderTab().saveStrokeSheetPicture(
        QStringLiteral("想"), dir.filePath(QStringLiteral("tab.png"))));

    const ExportRun run = runExport(
        {QStringLiteral("--out"), dir.filePath(QStringLiteral("cli")), QStringLiteral("--type"),
         QStringLiteral("png"), QStringLiteral("--dpi"), QStringLiteral("96"),
         QStringLiteral("--highlight-new-stroke"), QStringLiteral("--stroke-numbers"),
         QStringLiteral("--color-radical"), QStringLiteral("想")});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QImage tab = QImage(dir.filePath(QStringLiteral("tab.png")));
    const QImage exported = QImage(dir.filePath(QStringLiteral("cli/想.png")));
    ASSERT_FALSE(tab.isNull());
    EXPECT_EQ(exported.convertToFormat(tab.format()), tab);
    EXPECT_NE(QImage(dir.filePath(QStringLiteral("plain.png"))), tab);

    // Both share one drawing, so the picture itself is checked too. Its 13
    // cells of 64 points, 71 apart from the 7-point margin, at 96 dpi: each
    // shows its new stroke in the highlight red, and 心 (strokes 10 … 13)
    // shows in the radical's blue once a stroke of it is no longer the new one.
    auto pixelsIn = [&tab](int cell, QRgb colour) {
        const QRect area(QPoint(7 + (cell % 8) * 71, 7 + (cell / 8) * 71) * 4 / 3,
                         QSize(64, 64) * 4 / 3);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += tab.pixel(x, y) == colour;
        return count;
    };
    const QRgb highlight = qRgb(0xFF, 0x00, 0x00);
    const QRgb radical = qRgb(0x1E, 0x90, 0xFF);
    for (int cell = 0; cell < 13; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_GT(pixelsIn(cell, highlight), 5); // a dot is a dozen pixels
        if (cell < 10)
            EXPECT_EQ(pixelsIn(cell, radical), 0);
        else
            EXPECT_GT(pixelsIn(cell, radical), 20);
    }
}

// Whatever the facts label shows, the groups right of it keep their places,
// so a click aimed at a button lands on it.
TEST_F(StrokeAidsTab, TheGroupsStayInPlaceWhateverTheFactsLabelShows) {
    for (const QSize size : {QSize(994, 572), QSize(1280, 760), QSize(1920, 1040)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        QList<QRect> first;
        for (const QString& text : {QStringLiteral("一"), QStringLiteral("和"), QString(),
                                    QStringLiteral("长"), QStringLiteral("A")}) {
            SCOPED_TRACE(text.toStdString());
            sheetOf(text);
            QTest::qWait(0); // the layout follows the text
            QList<QRect> places;
            for (const char* name : {"grp1", "grpAids", "grp2", "btnPractice", "sizes"}) {
                const QWidget* group = control<QWidget>(form, name);
                places << QRect(group->mapTo(&form, QPoint()), group->size());
            }
            if (first.isEmpty())
                first = places;
            EXPECT_EQ(places, first);
        }
    }
}

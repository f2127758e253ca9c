// SPDX-License-Identifier: MIT
// Tab 3 "汉字字帖" as a user drives it: controls, page count and page field,
// preview, saving and printing.
#include "app/MainWindow.h"
#include "commands/CopybookOutput.h"
#include "tests/support/FormControls.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PrintRuns.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class CopybookTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override {
        form.show();
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QImage preview() const { return control<ImageBox>(form, "img2")->picture(); }

    QStringList itemsOf(const QComboBox* list) const {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
};

QString pageCountText(int pages) {
    return QStringLiteral("共：%1 页A4纸").arg(pages);
}

TEST_F(CopybookTab, EveryControlHasItsCaptionItemsAndDefault) {
    const QList<std::pair<QLabel*, const char*>> labels{
        {control<QLabel>(form, "lbl12"), "请输入汉字："},
        {control<QLabel>(form, "lbl13"), "字颜色："},
        {control<QLabel>(form, "lbl17"), "描红色："},
        {control<QLabel>(form, "lbl14"), "框颜色："},
        {control<QLabel>(form, "lbl15"), "每个字："},
        {control<QLabel>(form, "lbl16"), "描红："},
        {control<QLabel>(form, "lbl25"), "第"},
        {control<QLabel>(form, "lbl26"), "页"}};
    for (const auto& [label, caption] : labels)
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << caption;
    EXPECT_EQ(control<QGroupBox>(form, "grp3")->title(), QStringLiteral("装饰边框"));
    EXPECT_EQ(control<QGroupBox>(form, "grp4")->title(), QStringLiteral("保存"));
    EXPECT_EQ(control<QPushButton>(form, "btn72")->text(), QStringLiteral("保存"));
    EXPECT_EQ(control<QPushButton>(form, "btn72")->toolTip(),
              QStringLiteral("把全部页面保存为图片"));
    EXPECT_EQ(control<QPushButton>(form, "btn76")->text(), QStringLiteral("打印"));
    EXPECT_EQ(control<QPushButton>(form, "btn71")->text(), QStringLiteral("预览"));
    EXPECT_TRUE(control<QPushButton>(form, "btn71")->isHidden());
    EXPECT_EQ(control<ColorSwatch>(form, "pnl14")->toolTip(), QStringLiteral("首字字范颜色"));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl16")->toolTip(), QStringLiteral("描红汉字的颜色"));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl14")->color(), QColor(0, 0, 0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl16")->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl15")->color(), QColor(0x80, 0x80, 0x00));

    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cbb7")),
              (QStringList{"无", "田字格", "米字格", "方格", "回宫格", "九宫格"}));
    EXPECT_EQ(control<QComboBox>(form, "cbb7")->currentIndex(), 1);
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cbb8")),
              (QStringList{"外实里虚", "外实里实", "外虚里虚"}));
    EXPECT_EQ(control<QComboBox>(form, "cbb8")->currentIndex(), 0);
    ASSERT_EQ(control<QComboBox>(form, "cbb9")->count(), 15);
    EXPECT_EQ(control<QComboBox>(form, "cbb9")->itemText(0), QStringLiteral("1行"));
    EXPECT_EQ(control<QComboBox>(form, "cbb9")->itemText(14), QStringLiteral("15行"));
    EXPECT_EQ(control<QComboBox>(form, "cbb9")->currentText(), QStringLiteral("3行"));
    ASSERT_EQ(control<QComboBox>(form, "cbb10")->count(), 16);
    EXPECT_EQ(control<QComboBox>(form, "cbb10")->itemText(0), QStringLiteral("0行"));
    EXPECT_EQ(control<QComboBox>(form, "cbb10")->currentText(), QStringLiteral("1行"));
    EXPECT_EQ(control<QCheckBox>(form, "chk3")->text(), QStringLiteral("首字范"));
    EXPECT_TRUE(control<QCheckBox>(form, "chk3")->isChecked());
    EXPECT_EQ(control<QCheckBox>(form, "chk4")->text(), QStringLiteral("显示页码"));
    EXPECT_TRUE(control<QCheckBox>(form, "chk4")->isChecked());

    // Shown greyed with its three layouts; only the full page exists.
    EXPECT_EQ(control<RadioGroup>(form, "rg4")->caption(), QStringLiteral("版面类型"));
    EXPECT_EQ(control<RadioGroup>(form, "rg4")->items(),
              (QStringList{"A4整版", "A4两版", "A4三版"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg4")->itemIndex(), 0);
    EXPECT_FALSE(control<RadioGroup>(form, "rg4")->isEnabled());
    EXPECT_EQ(control<RadioGroup>(form, "rg5")->caption(), QStringLiteral("排版"));
    EXPECT_EQ(control<RadioGroup>(form, "rg5")->items(), (QStringList{"单面", "双面"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg5")->itemIndex(), 0);
    EXPECT_EQ(control<RadioGroup>(form, "rg6")->items(), (QStringList{"bmp", "jpg", "png"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg6")->itemIndex(), 1);
    EXPECT_EQ(control<RadioGroup>(form, "rg7")->items(), (QStringList{"96", "300", "600"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg7")->itemIndex(), 1);

    for (QObject* named : std::initializer_list<QObject*>{
             control<QLineEdit>(form, "edt2"),    control<ColorSwatch>(form, "pnl14"),
             control<ColorSwatch>(form, "pnl15"), control<ColorSwatch>(form, "pnl16"),
             control<QComboBox>(form, "cbb7"),    control<QComboBox>(form, "cbb8"),
             control<QComboBox>(form, "cbb9"),    control<QComboBox>(form, "cbb10"),
             control<QCheckBox>(form, "chk3"),    control<QCheckBox>(form, "chk4"),
             control<RadioGroup>(form, "rg4"),    control<RadioGroup>(form, "rg5"),
             control<RadioGroup>(form, "rg6"),    control<RadioGroup>(form, "rg7"),
             control<QPushButton>(form, "btn71"), control<QPushButton>(form, "btn72"),
             control<QPushButton>(form, "btn76"), control<QLabel>(form, "lbl24"),
             control<QLineEdit>(form, "edt4"),    control<UpDown>(form, "ud1")})
        EXPECT_FALSE(named->objectName().isEmpty());
    EXPECT_EQ(form.findChild<QLineEdit*>("edt4"), control<QLineEdit>(form, "edt4"));
    EXPECT_EQ(form.findChild<UpDown*>("ud1"), control<UpDown>(form, "ud1"));
}

TEST_F(CopybookTab, StartsWithThirtyThreeSupportedCharactersOnSevenPages) {
    const QString text = control<QLineEdit>(form, "edt2")->text();
    ASSERT_EQ(text.size(), 33);
    for (const QChar character : text)
        EXPECT_TRUE(form.state().SupportedChars->contains(QString(character)));
    // Shown without a user action.
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(7));
    EXPECT_EQ(control<QLineEdit>(form, "edt4")->text(), QStringLiteral("1"));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    EXPECT_EQ(control<UpDown>(form, "ud1")->maximum(), 7);
    EXPECT_EQ(control<UpDown>(form, "ud1")->minimum(), 1);
    EXPECT_EQ(preview().size(), QSize(794, 1123));
    EXPECT_FALSE(control<ImageBox>(form, "img2")->isBlank());
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(CopybookTab, PageFieldPagesThePreviewAndZeroShowsPageOne) {
    const QImage first = preview();
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("7"));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 7);
    const QImage last = preview();
    EXPECT_NE(last, first);
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("0"));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    EXPECT_EQ(preview(), first);
    // Emptying the field changes nothing.
    control<QLineEdit>(form, "edt4")->setText(QString());
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    // The arrows stop at the page count; typing does not.
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("6"));
    control<UpDown>(form, "ud1")->findChild<QToolButton*>("up")->click();
    control<UpDown>(form, "ud1")->findChild<QToolButton*>("up")->click();
    EXPECT_EQ(control<QLineEdit>(form, "edt4")->text(), QStringLiteral("7"));
    EXPECT_EQ(preview(), last);
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("12"));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 12);
}

TEST_F(CopybookTab, RowsTextAndSidesRecountAndReturnToPageOne) {
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("3"));
    control<QComboBox>(form, "cbb9")->setCurrentIndex(14); // 15 rows: one page per character
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(33));
    EXPECT_EQ(control<QLineEdit>(form, "edt4")->text(), QStringLiteral("1"));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    EXPECT_EQ(control<UpDown>(form, "ud1")->maximum(), 33);

    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("3"));
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("永远"));
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(2));
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);

    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("2"));
    QAbstractButton* twoSided =
        control<RadioGroup>(form, "rg5")->findChildren<QAbstractButton*>().at(1);
    ASSERT_EQ(twoSided->text(), QStringLiteral("双面"));
    QTest::mouseClick(twoSided, Qt::LeftButton);
    EXPECT_EQ(control<RadioGroup>(form, "rg5")->itemIndex(), 1)
        << twoSided->width() << "x" << twoSided->height();
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
}

TEST_F(CopybookTab, SettingsRedrawTheSamePage) {
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("2"));
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { control<QComboBox>(form, "cbb7")->setCurrentIndex(2); },
             [&] { control<QComboBox>(form, "cbb8")->setCurrentIndex(1); },
             [&] { control<QComboBox>(form, "cbb10")->setCurrentIndex(3); },
             [&] { control<QCheckBox>(form, "chk3")->setChecked(false); },
             [&] { control<QCheckBox>(form, "chk4")->setChecked(false); }}) {
        const quint64 before = control<ImageBox>(form, "img2")->pictureGeneration();
        const QImage shown = preview();
        change();
        EXPECT_GT(control<ImageBox>(form, "img2")->pictureGeneration(), before);
        EXPECT_NE(preview(), shown);
        EXPECT_EQ(form.chineseCopybookTab().pageShown(), 2);
    }
}

TEST_F(CopybookTab, EmptyTextKeepsWhatWasShown) {
    const QImage shown = preview();
    control<QLineEdit>(form, "edt2")->clear();
    EXPECT_EQ(preview(), shown);
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(7));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(CopybookTab, ColourSwatchTakesThePickedColourAndRedraws) {
    seams.dialogs.colors.push_back(QColor(0xFF, 0x00, 0x00));
    const QImage shown = preview();
    form.chineseCopybookTab().pickModelColour();
    EXPECT_EQ(control<ColorSwatch>(form, "pnl14")->color(), QColor(0xFF, 0x00, 0x00));
    EXPECT_NE(preview(), shown);
    const quint64 before = control<ImageBox>(form, "img2")->pictureGeneration();
    form.chineseCopybookTab().pickTracingColour(); // cancelled: the same colour, still a redraw
    EXPECT_EQ(control<ColorSwatch>(form, "pnl16")->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_GT(control<ImageBox>(form, "img2")->pictureGeneration(), before);
}

TEST_F(CopybookTab, RightButtonSelectsTheWholeText) {
    control<QLineEdit>(form, "edt2")->setCursorPosition(3);
    QTest::mousePress(control<QLineEdit>(form, "edt2"), Qt::RightButton);
    EXPECT_EQ(control<QLineEdit>(form, "edt2")->selectedText(),
              control<QLineEdit>(form, "edt2")->text());
    QTest::mouseRelease(control<QLineEdit>(form, "edt2"), Qt::RightButton);
}

TEST_F(CopybookTab, PunctuationLettersAndSymbolsTakeNoBlockAndRaiseNoMessage) {
    // Six characters at 3 rows: 18 rows, 2 pages; the rest would have made 5.
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("“春天来了，”\n小鸟 sings 😀 123！"));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()) << seams.dialogs.messages.join('|').toStdString();
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(2));
}

TEST_F(CopybookTab, ChineseCharacterWithoutStrokeDataIsToldOncePerPreview) {
    // 𠀀 lies outside the Basic Multilingual Plane: one block, no glyph.
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("春天𠀀来了"));
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("暂时不能读取笔画数据！")});
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(1)); // 5 characters at 3 rows
    control<QCheckBox>(form, "chk4")->setChecked(false);
    EXPECT_EQ(seams.dialogs.messages.size(), 2);
}

TEST_F(CopybookTab, SavesTheDefaultTextAsSevenJpegPagesAt300Dpi) {
    QTemporaryDir dir;
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn72")->click();
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
    EXPECT_EQ(form.state().LastChosenFolder, QDir::toNativeSeparators(dir.path()) + "/");
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(page);
        QImageReader reader(dir.filePath(QStringLiteral("%1.jpg").arg(page)));
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(2480, 3508));
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 300);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("8.jpg")));
    EXPECT_TRUE(control<QPushButton>(form, "btn72")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(form, "btn76")->isEnabled());
}

TEST_F(CopybookTab, PageAt600DpiIsTheFullSizeBitmap) {
    QTemporaryDir dir;
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("永"));
    control<RadioGroup>(form, "rg7")->setItemIndex(2);
    control<RadioGroup>(form, "rg6")->setItemIndex(2);
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn72")->click();
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
    QImageReader reader(dir.filePath("1.png"));
    reader.setAllocationLimit(0); // the page is larger than readers take by default
    const QImage page = reader.read();
    EXPECT_FALSE(page.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(page.size(), QSize(4961, 7016));
    EXPECT_EQ(qAlpha(page.pixel(0, 0)), 0);
}

// One character to a page (15 rows each), so every page is told apart.
struct PrintRangeCase {
    const char* name;
    int pageCount;
    int from;
    int to;
};

TEST_F(CopybookTab, PrintsExactlyThePagesOfTheRangeInVectorForm) {
    if (QStandardPaths::findExecutable("pdfimages").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString characters = QStringLiteral(
        "天地人你我他一二三四五上下口耳目手足站坐日月水火山石田禾对云雨风花鸟虫六七八九十爸妈");
    for (const PrintRangeCase c :
         {PrintRangeCase{"TwoOfFour", 4, 2, 2}, PrintRangeCase{"ThreeToFiveOf120", 120, 3, 5}}) {
        SCOPED_TRACE(c.name);
        QString text;
        for (int page = 0; page < c.pageCount; ++page)
            text += characters[page % characters.size()];
        control<QComboBox>(form, "cbb9")->setCurrentIndex(14); // 15 rows: a page per character
        control<QLineEdit>(form, "edt2")->setText(text);
        ASSERT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(c.pageCount));
        QTemporaryDir out;
        // Every page as the PDF export draws it, to tell the printed ones by.
        const QString whole = out.filePath("whole.pdf");
        seams.dialogs.fileNames.push_back(whole);
        control<QPushButton>(form, "btnCopybookPdf")->click();
        const QString pdf = out.filePath("printed.pdf");
        seams.dialogs.messages.clear();
        seams.dialogs.printAnswers.push_back(true);
        seams.dialogs.preparePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        };
        control<QPushButton>(form, "btn76")->click();
        EXPECT_EQ(seams.dialogs.printPageCounts.last(), c.pageCount);
        // The dialog is gone, the window runs on while the pages print.
        EXPECT_FALSE(control<QPushButton>(form, "btn76")->isEnabled());
        EXPECT_FALSE(control<QGroupBox>(form, "grp4")->isEnabled());
        EXPECT_EQ(finishPrintRun(form), std::optional<bool>(true));
        EXPECT_TRUE(control<QPushButton>(form, "btn76")->isEnabled());
        EXPECT_TRUE(control<QGroupBox>(form, "grp4")->isEnabled());
        const int sheets = c.to - c.from + 1;
        EXPECT_EQ(seams.dialogs.messages, QStringList{printedMessage(sheets)});
        EXPECT_EQ(pdfInfoField(pdf, "Pages").toInt(), sheets);
        EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("语文汉字字帖"));
        EXPECT_EQ(pdfImages(pdf), QStringList{}); // paths, not pictures at some dpi
        EXPECT_LT(QFileInfo(pdf).size(), 60 * 1024 * sheets);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const int page = c.from + sheet - 1;
            SCOPED_TRACE(page);
            // The top of the page, where the character and its tracing row are.
            const auto top = [](const QImage& picture) {
                return picture.copy(0, 0, picture.width(), picture.height() / 6);
            };
            const QImage printed = top(rasterisedPdfPage(pdf, sheet, 100));
            const QImage exported = top(rasterisedPdfPage(whole, page, 100));
            const QImage neighbour = top(rasterisedPdfPage(whole, page == 1 ? 2 : page - 1, 100));
            ASSERT_FALSE(printed.isNull());
            ASSERT_EQ(printed.size(), exported.size());
            EXPECT_LT(shareOfDifferingBlocks(printed, exported, 4, 6), 0.01);
            EXPECT_GT(shareOfDifferingBlocks(printed, neighbour, 4, 6), 0.03);
        }
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// Tab 4 "字母/数字字帖" as a user drives it: controls, text, page box, preview.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

class LetterTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override {
        ASSERT_TRUE(showActive(form));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts4"));
    }

    QImage preview() const { return control<ImageBox>(form, "img3")->picture(); }

    // As a change of "每个字" would: count the pages and show page 1.
    void showFirstPage() { form.letterCopybookTab().rowsChanged(); }

    void chooseType(int item) {
        QTest::mouseClick(control<RadioGroup>(form, "rg8")->findChildren<QRadioButton*>().at(item),
                          Qt::LeftButton);
    }

    void typeInto(QLineEdit* edit, const QString& keys) {
        edit->setFocus();
        QTest::keyClicks(edit, keys);
    }
};

QStringList rows(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QStringLiteral("%1行").arg(i);
    return items;
}

} // namespace

TEST_F(LetterTab, EveryControlHasItsCaptionDefaultPlaceAndHint) {
    EXPECT_EQ(
        control<QTabWidget>(form, "pgc1")
            ->tabText(control<QTabWidget>(form, "pgc1")->indexOf(control<QWidget>(form, "ts4"))),
        QStringLiteral("字母/数字字帖"));
    const QList<std::tuple<const char*, const char*, QPoint>> labels{
        {"lbl18", "请输入字母或数字：", {10, 16}},
        {"lbl19", "字颜色：", {114, 43}},
        {"lbl20", "描红色：", {114, 73}},
        {"lbl23", "线颜色：", {114, 103}},
        {"lbl21", "每个字：", {241, 43}},
        {"lbl22", "描红：", {241, 72}},
        {"lbl28", "第", {511, 97}},
        {"lbl29", "页", {599, 97}}};
    for (const auto& [name, caption, place] : labels) {
        const auto* label = control<QLabel>(form, name);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        EXPECT_EQ(label->pos(), place) << name;
    }
    const QList<std::pair<const char*, QRect>> places{
        {"rg8", {10, 43, 78, 73}},    {"pnl18", {168, 40, 40, 20}}, {"pnl19", {168, 69, 40, 20}},
        {"pnl20", {168, 99, 40, 20}}, {"cbb11", {295, 39, 49, 21}}, {"cbb12", {295, 68, 49, 21}},
        {"chk6", {370, 41, 58, 17}},  {"chk7", {370, 70, 73, 17}},  {"lbl27", {424, 95, 73, 17}},
        {"edt5", {531, 93, 45, 21}},  {"ud2", {576, 93, 16, 21}},   {"btn75", {511, 40, 100, 37}}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(control<QWidget>(form, name)->geometry(), place) << name;
    // The save group, captions beside their items as on the Chinese tab, as
    // wide as they need; "导出PDF" beside it.
    const QRect save = control<QGroupBox>(form, "grp5")->geometry();
    EXPECT_EQ(save.topLeft(), QPoint(630, 34));
    EXPECT_EQ(save.height(), 93);
    EXPECT_EQ(control<QPushButton>(form, "btnLetterPdf")->geometry(),
              QRect(save.right() + 12, 40, 84, 37));
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->pos(), QPoint(114, 13));
    EXPECT_EQ(control<QFrame>(form, "pnl17")->height(), 129);
    EXPECT_EQ(control<ImageBox>(form, "img3")->size(), QSize(794, 1123));

    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), Letters);
    EXPECT_EQ(control<RadioGroup>(form, "rg8")->caption(), QStringLiteral("字帖类型"));
    EXPECT_EQ(control<RadioGroup>(form, "rg8")->items(),
              (QStringList{QStringLiteral("英文字母"), QStringLiteral("数字")}));
    EXPECT_EQ(control<RadioGroup>(form, "rg8")->itemIndex(), 0);
    EXPECT_EQ(control<RadioGroup>(form, "rg9")->items(), (QStringList{"bmp", "jpg", "png"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg9")->itemIndex(), 1);
    EXPECT_EQ(control<RadioGroup>(form, "rg10")->caption(), QStringLiteral("分辨率dpi"));
    EXPECT_EQ(control<RadioGroup>(form, "rg10")->items(), (QStringList{"96", "300", "600"}));
    EXPECT_EQ(control<RadioGroup>(form, "rg10")->itemIndex(), 1);
    EXPECT_EQ(control<ColorSwatch>(form, "pnl18")->color(), QColor(0, 0, 0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl19")->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl20")->color(), QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl18")->toolTip(), QStringLiteral("首字字范的颜色"));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl19")->toolTip(), QStringLiteral("描红文字的颜色"));
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cbb11")), rows(1, 15));
    EXPECT_EQ(control<QComboBox>(form, "cbb11")->currentText(), QStringLiteral("3行"));
    EXPECT_EQ(itemsOf(control<QComboBox>(form, "cbb12")), rows(0, 15));
    EXPECT_EQ(control<QComboBox>(form, "cbb12")->currentText(), QStringLiteral("1行"));
    EXPECT_EQ(control<QCheckBox>(form, "chk6")->text(), QStringLiteral("首字范"));
    EXPECT_TRUE(control<QCheckBox>(form, "chk6")->isChecked());
    EXPECT_EQ(control<QCheckBox>(form, "chk7")->text(), QStringLiteral("显示页码"));
    EXPECT_TRUE(control<QCheckBox>(form, "chk7")->isChecked());
    EXPECT_EQ(control<QPushButton>(form, "btn75")->text(), QStringLiteral("打印"));
    EXPECT_EQ(control<QPushButton>(form, "btn75")->font().pixelSize(), 19);
    EXPECT_EQ(control<QPushButton>(form, "btn74")->text(), QStringLiteral("保存"));
    EXPECT_EQ(control<QGroupBox>(form, "grp5")->title(), QStringLiteral("保存"));
    EXPECT_FALSE(control<QPushButton>(form, "btn73")->isVisible());
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<UpDown>(form, "ud2")->minimum(), 1);
}

TEST_F(LetterTab, TheTextBoxStretchesWithTheWindow) {
    form.resize(994, 572);
    QTest::qWait(20);
    const int narrow = control<QLineEdit>(form, "edt3")->width();
    form.resize(1920, 1080);
    QTest::qWait(20);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->width() - narrow, 1920 - 994);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->x(), 114);
}

TEST_F(LetterTab, PageOneAndItsCountShowFromStartUpAndEveryChangeRecounts) {
    EXPECT_FALSE(control<ImageBox>(form, "img3")->isBlank());
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：11 页"));
    EXPECT_EQ(form.letterCopybookTab().letterText(), Letters);

    typeInto(control<QLineEdit>(form, "edt3"), QStringLiteral("x"));
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(),
              QStringLiteral("共：11 页")); // 53 letters, still 11 pages
    EXPECT_EQ(control<UpDown>(form, "ud2")->maximum(), 11);
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("1"));
    EXPECT_FALSE(control<ImageBox>(form, "img3")->isBlank());
    EXPECT_EQ(form.letterCopybookTab().letterText(), Letters + QStringLiteral("x"));
}

TEST_F(LetterTab, KeyFilterLetsThroughOnlyThePageTypesCharactersAndBackspace) {
    control<QLineEdit>(form, "edt3")->clear();
    typeInto(control<QLineEdit>(form, "edt3"), QStringLiteral("a1 B-2c."));
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("aBc"));
    QTest::keyClick(control<QLineEdit>(form, "edt3"), Qt::Key_Backspace);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("aB"));

    chooseType(1);
    control<QLineEdit>(form, "edt3")->clear();
    typeInto(control<QLineEdit>(form, "edt3"), QStringLiteral("7x8 9"));
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("789"));
}

TEST_F(LetterTab, PastedTextIsTakenAsItIs) {
    control<QLineEdit>(form, "edt3")->selectAll();
    control<QLineEdit>(form, "edt3")->insert(QStringLiteral("中1 a"));
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("中1 a"));
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：1 页"));
    EXPECT_FALSE(control<ImageBox>(form, "img3")->isBlank());
}

TEST_F(LetterTab, RightClickSelectsTheWholeText) {
    control<QLineEdit>(form, "edt3")->setCursorPosition(3);
    QTest::mousePress(control<QLineEdit>(form, "edt3"), Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->selectedText(), Letters);
    QTest::mouseRelease(control<QLineEdit>(form, "edt3"), Qt::RightButton, {}, QPoint(20, 5));
    // A context menu may have opened; close it so the next test starts clean.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(LetterTab, SwitchingTheTypeSwapsTheTexts) {
    chooseType(1);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("0123456789"));
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：2 页"));
    EXPECT_EQ(form.letterCopybookTab().digitText(), QStringLiteral("0123456789"));

    control<QLineEdit>(form, "edt3")->setText(QStringLiteral("0123"));
    chooseType(0);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), Letters);
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：11 页"));
    control<QLineEdit>(form, "edt3")->setText(QStringLiteral("Ab"));
    chooseType(1);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("0123"));
    chooseType(0);
    EXPECT_EQ(control<QLineEdit>(form, "edt3")->text(), QStringLiteral("Ab"));
}

TEST_F(LetterTab, RowsPerCharacterRecountsAndReturnsToPageOne) {
    showFirstPage();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("5"));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 5);
    control<QComboBox>(form, "cbb11")->setCurrentIndex(3); // "4行"
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：14 页"));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 1);
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<UpDown>(form, "ud2")->maximum(), 14);
}

TEST_F(LetterTab, ThePagesAreCountedFromStartUpSoThePageBoxTurnsToItsPageAtOnce) {
    const QImage first = preview();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("4"));
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：11 页"));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 4);
    EXPECT_NE(preview(), first);
}

TEST_F(LetterTab, UpDownStepsThePageWithinTheCount) {
    control<QComboBox>(form, "cbb11")->setCurrentIndex(14); // "15行": 52 pages
    control<QComboBox>(form, "cbb11")->setCurrentIndex(2);  // back to "3行": 11 pages
    control<UpDown>(form, "ud2")->step(1);
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("2"));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 2);
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("11"));
    control<UpDown>(form, "ud2")->step(1);
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("11"));
    control<UpDown>(form, "ud2")->step(-1);
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 10);
}

TEST_F(LetterTab, PageBoxRefusesWhatIsNoPageNumber) {
    showFirstPage();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("3"));
    const QImage page3 = preview();
    for (const QString& pasted :
         {QStringLiteral("abc"), QStringLiteral("99999999999"), QStringLiteral("3x")}) {
        seams.dialogs.messages.clear();
        control<QLineEdit>(form, "edt5")->setText(pasted);
        ASSERT_EQ(seams.dialogs.messages.size(), 1) << pasted.toStdString();
        EXPECT_TRUE(seams.dialogs.messages.first().contains(pasted));
        EXPECT_EQ(form.letterCopybookTab().pageShown(), 3);
        EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("3"));
        EXPECT_EQ(preview(), page3);
    }
    typeInto(control<QLineEdit>(form, "edt5"), QStringLiteral("-a"));
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("3"));
}

TEST_F(LetterTab, PageZeroShowsTheFirstPage) {
    showFirstPage();
    const QImage page1 = preview();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("2"));
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("0"));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 1);
    EXPECT_EQ(preview(), page1);
}

TEST_F(LetterTab, ClearingTheTextKeepsPreviewAndCount) {
    showFirstPage();
    const QImage shown = preview();
    control<QLineEdit>(form, "edt3")->clear();
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：11 页"));
    EXPECT_EQ(preview(), shown);
}

TEST_F(LetterTab, ColourChangeRedrawsTheSamePage) {
    showFirstPage();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("2"));
    const QImage before = preview();
    seams.dialogs.colors.push_back(QColor(255, 0, 0));
    QTest::mouseClick(control<ColorSwatch>(form, "pnl20"), Qt::LeftButton);
    EXPECT_EQ(control<ColorSwatch>(form, "pnl20")->color(), QColor(255, 0, 0));
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 2);
    EXPECT_NE(preview(), before);
    // Cancelled: the colour stays, the page is drawn again all the same.
    QTest::mouseClick(control<ColorSwatch>(form, "pnl18"), Qt::LeftButton);
    EXPECT_EQ(control<ColorSwatch>(form, "pnl18")->color(), QColor(0, 0, 0));
}

TEST_F(LetterTab, SettingsRedrawWithoutRecounting) {
    showFirstPage();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("2"));
    QImage shown = preview();
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { control<QComboBox>(form, "cbb12")->setCurrentIndex(0); },
             [&] { control<QCheckBox>(form, "chk6")->setChecked(false); },
             [&] { control<QCheckBox>(form, "chk7")->setChecked(false); }}) {
        change();
        EXPECT_NE(preview(), shown);
        EXPECT_EQ(form.letterCopybookTab().pageShown(), 2);
        shown = preview();
    }
}

// SPDX-License-Identifier: MIT
// A character of the Table of General Standard Chinese Characters beyond
// GB 2312 (啰, 11 strokes) on every path a user takes: the query and its
// sheet, the animation, the stroke-by-stroke display, writing practice, the
// copybook with its pinyin, and the tables behind them.
#include "app/MainWindow.h"
#include "app/QueryType.h"
#include "assets/CharacterData.h"
#include "strokes/GlyphModel.h"
#include "tests/support/FormControls.h"
#include "tests/support/PixelCount.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/WhenRevealing.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "windows/PracticeCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString Luo = QStringLiteral("啰");
constexpr int LuoStrokes = 11; // Unihan kTotalStrokes

class BeyondGb2312 : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    void query(const QString& text, QueryType type) {
        control<RadioGroup>(form, "rg11")->setItemIndex(int(type));
        control<QLineEdit>(form, "edt1")->setText(text);
        control<QLineEdit>(form, "edt1")->selectAll();
        form.strokeOrderTab().runQuery();
    }

    QImage display() const { return control<ImageBox>(form, "img1")->picture(); }
};

} // namespace

TEST_F(BeyondGb2312, TheTablesKnowItsStrokesRadicalReadingsAndAnimationPieces) {
    const SharedState& state = form.state();
    ASSERT_TRUE(state.SupportedChars->contains(Luo));
    int left = 0;
    int top = 0;
    EXPECT_EQ(countStrokes(*state.PrivateFonts, state.StrokeFontFamily, Luo, 54, left, top),
              LuoStrokes);
    EXPECT_EQ(strokeMediansOf(U'啰').size(), LuoStrokes);
    EXPECT_EQ(strokeNamesOf(U'啰').size(), LuoStrokes);
    EXPECT_EQ(radicalStrokesOf(U'啰'), (QList<int>{0, 1, 2})); // 口
    EXPECT_EQ(readingsOf(U'啰').value(0), QStringLiteral("luō"));
    EXPECT_GE(state.StrokeTypeTable->lookup(Luo).size(), LuoStrokes);
}

TEST_F(BeyondGb2312, TheQueryShowsItsSheetWithOneCellPerStroke) {
    query(Luo, QueryType::StrokeOrder);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, Luo);
    EXPECT_GT(countPixels(display(), qRgb(0, 0, 0)), 1000);
    // Eight cells to a row: the eleven strokes take two rows.
    const StrokeDisplayState& state = form.strokeOrderTab().displayState();
    query(QStringLiteral("一"), QueryType::StrokeOrder);
    const int oneRow = countPixels(display(), qRgb(0, 0, 0));
    query(Luo, QueryType::StrokeOrder);
    EXPECT_GT(countPixels(display(), qRgb(0, 0, 0)), 5 * oneRow);
    EXPECT_EQ(state.CurrentChar, Luo);
    EXPECT_EQ(control<QLabel>(form, "lblPinyin")->text(), QStringLiteral("luō / luó / luo · 11画"));
}

TEST_F(BeyondGb2312, ItsAnimationPlaysToTheEnd) {
    query(Luo, QueryType::Animation);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
    EXPECT_GT(countPixels(display(), RevealedPixel), 1000);
    EXPECT_TRUE(form.strokeOrderTab().displayState().QueryFinished);
}

TEST_F(BeyondGb2312, ItsStrokeStepsShowEveryStroke) {
    query(Luo, QueryType::StrokeSteps);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !control<QTimer>(form, "tmr1")->isActive(); }, 20000));
    EXPECT_EQ(form.strokeOrderTab().displayState().StepIndex,
              LuoStrokes + 1); // frames -1 … 10 were drawn
    EXPECT_GT(countPixels(display(), qRgb(0, 0, 0)), 1000);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(BeyondGb2312, ItIsPractisedStrokeByStroke) {
    query(Luo, QueryType::StrokeOrder);
    control<QPushButton>(form, "btnPractice")->click();
    const auto* practice = control<PracticeCanvas>(form, "practice");
    ASSERT_TRUE(practice->isVisible());
    EXPECT_EQ(practice->character(), Luo);
    EXPECT_EQ(practice->session().strokeCount(), LuoStrokes);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(BeyondGb2312, TheCopybookWritesItWithItsPinyin) {
    control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("啰唆"));
    EXPECT_EQ(seams.dialogs.messages, QStringList{}); // no "暂时不能读取笔画数据！"
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), QStringLiteral("共：1 页A4纸"));
    const QImage without = control<ImageBox>(form, "img2")->picture();
    control<QCheckBox>(form, "cbPinyinGrid")->setChecked(true);
    EXPECT_NE(control<ImageBox>(form, "img2")->picture(), without);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

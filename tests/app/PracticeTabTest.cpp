// SPDX-License-Identifier: MIT
// "练习书写" on tab 1 and in the full-screen window.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "windows/FullScreenWindow.h"
#include "windows/PracticeCanvas.h"
#include "windows/WritingPad.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PracticeTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    void typeQuery(const QString& text) {
        control<QLineEdit>(form, "edt1")->setText(text);
        QTest::keyClick(control<QLineEdit>(form, "edt1"), Qt::Key_Return);
    }
};

TEST_F(PracticeTab, TheButtonTurnsTheDisplayIntoACellAndBack) {
    EXPECT_EQ(control<QPushButton>(form, "btnPractice")->text(), QStringLiteral("练习书写"));
    EXPECT_FALSE(control<PracticeCanvas>(form, "practice")->isVisible());
    typeQuery(QStringLiteral("我永"));

    QTest::mouseClick(control<QPushButton>(form, "btnPractice"), Qt::LeftButton);
    EXPECT_TRUE(control<QPushButton>(form, "btnPractice")->isChecked());
    ASSERT_TRUE(control<PracticeCanvas>(form, "practice")->isVisible());
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->geometry(),
              control<QFrame>(form, "pnl10")->rect());
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->character(), QStringLiteral("我"));
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->session().strokeCount(), 7);

    // The cell follows the window.
    form.resize(form.width() - 200, form.height() - 100);
    QTest::qWait(0);
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->geometry(),
              control<QFrame>(form, "pnl10")->rect());

    QTest::mouseClick(control<PracticeCanvas>(form, "practice")->btnBack, Qt::LeftButton);
    EXPECT_FALSE(control<QPushButton>(form, "btnPractice")->isChecked());
    EXPECT_FALSE(control<PracticeCanvas>(form, "practice")->isVisible());
    EXPECT_FALSE(control<ImageBox>(form, "img1")->picture().isNull());
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(PracticeTab, ANewQueryWhilePractisingPractisesTheNewCharacter) {
    typeQuery(QStringLiteral("我"));
    control<QPushButton>(form, "btnPractice")->click();
    ASSERT_EQ(control<PracticeCanvas>(form, "practice")->character(), QStringLiteral("我"));
    typeQuery(QStringLiteral("永"));
    EXPECT_TRUE(control<PracticeCanvas>(form, "practice")->isVisible());
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->character(), QStringLiteral("永"));
}

TEST_F(PracticeTab, NextCharacterTakesTheTextsNextThenTheTablesNext) {
    typeQuery(QStringLiteral("我永"));
    control<QPushButton>(form, "btnPractice")->click();
    control<PracticeCanvas>(form, "practice")->btnNext->click();
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->character(), QStringLiteral("永"));
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), QStringLiteral("永"));
    control<PracticeCanvas>(form, "practice")->btnNext->click();
    // Past the text's end: the character a child learns after 永 (司 in
    // 通用规范汉字表's first level), not the next code point (氽), added.
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->text(), QStringLiteral("我永司"));
    EXPECT_EQ(control<PracticeCanvas>(form, "practice")->character(),
              control<QLineEdit>(form, "edt1")->text().mid(2, 1));
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(),
              control<QLineEdit>(form, "edt1")->text().mid(2, 1));
}

TEST_F(PracticeTab, TheFullScreenBarHasItsOwnPractice) {
    FullScreenWindow form2{form.fullScreenLink()};
    form2.resize(1200, 800);
    form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    control<QueryBox>(form2, "edt1")->setText(QStringLiteral("永"));
    control<QueryBox>(form2, "edt1")->selectAll();
    control<QPushButton>(form2, "btnPractice")->click();
    ASSERT_TRUE(control<PracticeCanvas>(form2, "practice")->isVisible());
    EXPECT_EQ(control<PracticeCanvas>(form2, "practice")->geometry(),
              control<ImageBox>(form2, "img1")->rect());
    EXPECT_EQ(control<PracticeCanvas>(form2, "practice")->character(), QStringLiteral("永"));
    EXPECT_EQ(control<PracticeCanvas>(form2, "practice")->session().strokeCount(), 5);
    control<PracticeCanvas>(form2, "practice")->btnBack->click();
    EXPECT_FALSE(control<PracticeCanvas>(form2, "practice")->isVisible());
    EXPECT_FALSE(control<QPushButton>(form2, "btnPractice")->isChecked());
}

} // namespace

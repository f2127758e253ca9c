// SPDX-License-Identifier: MIT
// "练习书写" on tab 1 and in the full-screen window.
#include "app/BiShun.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "windows/PracticeCanvas.h"
#include "windows/WritingPad.h"
#include "windows/quanping.h"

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
    TForm1 form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    void typeQuery(const QString& text) {
        form.edt1->setText(text);
        QTest::keyClick(form.edt1, Qt::Key_Return);
    }
};

TEST_F(PracticeTab, TheButtonTurnsTheDisplayIntoACellAndBack) {
    EXPECT_EQ(form.btnPractice->text(), QStringLiteral("练习书写"));
    EXPECT_FALSE(form.practice->isVisible());
    typeQuery(QStringLiteral("我永"));

    QTest::mouseClick(form.btnPractice, Qt::LeftButton);
    EXPECT_TRUE(form.btnPractice->isChecked());
    ASSERT_TRUE(form.practice->isVisible());
    EXPECT_EQ(form.practice->geometry(), form.pnl10->rect());
    EXPECT_EQ(form.practice->character(), QStringLiteral("我"));
    EXPECT_EQ(form.practice->session().strokeCount(), 7);

    // The cell follows the window.
    form.resize(form.width() - 200, form.height() - 100);
    QTest::qWait(0);
    EXPECT_EQ(form.practice->geometry(), form.pnl10->rect());

    QTest::mouseClick(form.practice->btnBack, Qt::LeftButton);
    EXPECT_FALSE(form.btnPractice->isChecked());
    EXPECT_FALSE(form.practice->isVisible());
    EXPECT_FALSE(form.img1->picture().isNull());
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(PracticeTab, ANewQueryWhilePractisingPractisesTheNewCharacter) {
    typeQuery(QStringLiteral("我"));
    form.btnPractice->click();
    ASSERT_EQ(form.practice->character(), QStringLiteral("我"));
    typeQuery(QStringLiteral("永"));
    EXPECT_TRUE(form.practice->isVisible());
    EXPECT_EQ(form.practice->character(), QStringLiteral("永"));
}

TEST_F(PracticeTab, NextCharacterTakesTheTextsNextThenTheTablesNext) {
    typeQuery(QStringLiteral("我永"));
    form.btnPractice->click();
    form.practice->btnNext->click();
    EXPECT_EQ(form.practice->character(), QStringLiteral("永"));
    EXPECT_EQ(form.edt1->selectedText(), QStringLiteral("永"));
    form.practice->btnNext->click();
    // Past the text's end: the table's next character after 永, added to the text.
    ASSERT_EQ(form.edt1->text().size(), 3);
    EXPECT_GT(form.edt1->text()[2], QChar(u'永'));
    EXPECT_EQ(form.practice->character(), form.edt1->text().mid(2, 1));
    EXPECT_EQ(form.edt1->selectedText(), form.edt1->text().mid(2, 1));
}

TEST_F(PracticeTab, TheFullScreenBarHasItsOwnPractice) {
    TForm2 form2{form.fullScreenLink()};
    form2.resize(1200, 800);
    form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    form2.edt1->setText(QStringLiteral("永"));
    form2.edt1->selectAll();
    form2.btnPractice->click();
    ASSERT_TRUE(form2.practice->isVisible());
    EXPECT_EQ(form2.practice->geometry(), form2.img1->rect());
    EXPECT_EQ(form2.practice->character(), QStringLiteral("永"));
    EXPECT_EQ(form2.practice->session().strokeCount(), 5);
    form2.practice->btnBack->click();
    EXPECT_FALSE(form2.practice->isVisible());
    EXPECT_FALSE(form2.btnPractice->isChecked());
}

} // namespace

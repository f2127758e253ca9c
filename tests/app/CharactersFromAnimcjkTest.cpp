// SPDX-License-Identifier: MIT
// Every character whose strokes come from animCJK's drawings (浥, 旻, 璟, 齁,
// 𬜯 …) on the paths 啰 takes in CharactersBeyondGb2312Test: the tables behind
// them, the query and its sheet, the animation, writing practice and the
// copybook with its pinyin grid.
#include "tests/support/CharactersFromAnimcjk.h"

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
#include <gtest/gtest.h>

namespace {

QString text(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

class FromAnimcjk : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    void query(const QString& character, QueryType type) {
        control<RadioGroup>(form, "rg11")->setItemIndex(int(type));
        control<QLineEdit>(form, "edt1")->setText(character);
        control<QLineEdit>(form, "edt1")->selectAll();
        form.strokeOrderTab().runQuery();
    }

    QImage display() const { return control<ImageBox>(form, "img1")->picture(); }
};

} // namespace

TEST_F(FromAnimcjk, TheTablesKnowEachOnesStrokesRadicalReadingsAndAnimationPieces) {
    const SharedState& state = form.state();
    for (const auto& [code, strokes] : CharactersFromAnimcjk) {
        const QString character = text(code);
        SCOPED_TRACE(character.toStdString());
        ASSERT_TRUE(state.SupportedChars->contains(character));
        int left = 0;
        int top = 0;
        EXPECT_EQ(
            countStrokes(*state.PrivateFonts, state.StrokeFontFamily, character, 54, left, top),
            strokes);
        EXPECT_EQ(strokeMediansOf(code).size(), strokes);
        EXPECT_EQ(strokeNamesOf(code).size(), strokes);
        const QList<int> radical = radicalStrokesOf(code);
        // 牁 and 牂 are filed under 爿, whose strokes no other character names.
        EXPECT_EQ(radical.isEmpty(), code == U'牁' || code == U'牂');
        for (const int stroke : radical) {
            EXPECT_GE(stroke, 0);
            EXPECT_LT(stroke, strokes);
        }
        EXPECT_FALSE(readingsOf(code).value(0).isEmpty());
        // The animation font cuts each stroke into pieces, one direction digit each.
        EXPECT_EQ(countStrokes(*state.PrivateFonts, state.AnimFontFamily, character, 54, left, top),
                  state.StrokeTypeTable->lookup(character).size());
        EXPECT_GE(state.StrokeTypeTable->lookup(character).size(), strokes);
    }
    EXPECT_EQ(readingsOf(U'浥').value(0), QStringLiteral("yì"));
    EXPECT_EQ(radicalStrokesOf(U'浥'), (QList<int>{0, 1, 2})); // 氵
    EXPECT_EQ(radicalStrokesOf(U'僰'), (QList<int>{12, 13}));  // 人 at the foot
}

TEST_F(FromAnimcjk, EachQueryShowsItsSheetAndStrokeCount) {
    for (const auto& [code, strokes] : CharactersFromAnimcjk) {
        const QString character = text(code);
        SCOPED_TRACE(character.toStdString());
        query(character, QueryType::StrokeOrder);
        EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, character);
        EXPECT_GT(countPixels(display(), qRgb(0, 0, 0)), 500);
        EXPECT_TRUE(control<QLabel>(form, "lblPinyin")
                        ->text()
                        .endsWith(QStringLiteral(" · %1画").arg(strokes)))
            << control<QLabel>(form, "lblPinyin")->text().toStdString();
    }
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(FromAnimcjk, TheirAnimationsPlayToTheEnd) {
    // An animation plays in real time, so every twentieth character plays here (and 𬜯,
    // beyond the Basic Multilingual Plane); the pieces of every one are checked above.
    QList<char32_t> played;
    for (qsizetype i = 0; i < qsizetype(std::size(CharactersFromAnimcjk)); i += 20)
        played << CharactersFromAnimcjk[i].code;
    played << U'𬜯';
    for (const char32_t code : played) {
        const QString character = text(code);
        SCOPED_TRACE(character.toStdString());
        query(character, QueryType::Animation);
        EXPECT_GT(countPixels(display(), RevealedPixel), 500);
        EXPECT_TRUE(form.strokeOrderTab().displayState().QueryFinished);
    }
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(FromAnimcjk, EachIsPractisedStrokeByStroke) {
    query(text(CharactersFromAnimcjk[0].code), QueryType::StrokeOrder);
    control<QPushButton>(form, "btnPractice")->click();
    const auto* practice = control<PracticeCanvas>(form, "practice");
    // Each new query while practising practises the new character.
    for (const auto& [code, strokes] : CharactersFromAnimcjk) {
        const QString character = text(code);
        SCOPED_TRACE(character.toStdString());
        query(character, QueryType::StrokeOrder);
        ASSERT_TRUE(practice->isVisible());
        EXPECT_EQ(practice->character(), character);
        EXPECT_EQ(practice->session().strokeCount(), strokes);
    }
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

TEST_F(FromAnimcjk, TheCopybookWritesThemAllWithTheirPinyin) {
    QString all;
    for (const auto& [code, strokes] : CharactersFromAnimcjk)
        all += text(code);
    control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
    control<QLineEdit>(form, "edt2")->setText(all);
    EXPECT_EQ(seams.dialogs.messages, QStringList{}); // no "暂时不能读取笔画数据！"
    EXPECT_TRUE(control<QLabel>(form, "lbl24")->text().startsWith(QStringLiteral("共：")));
    const QImage without = control<ImageBox>(form, "img2")->picture();
    control<QCheckBox>(form, "cbPinyinGrid")->setChecked(true);
    EXPECT_NE(control<ImageBox>(form, "img2")->picture(), without);
    EXPECT_EQ(seams.dialogs.messages, QStringList{});
}

// SPDX-License-Identifier: MIT
// Writing practice in English: what the child is told while writing and the
// summary after it. The character and the names of its strokes are content.
#include "assets/CharacterData.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/PracticeCell.h"
#include "tests/support/StrokeAssets.h"
#include "tests/support/SyntheticStrokes.h"
#include "tests/support/UntranslatedTexts.h"
#include "ui/QtTranslations.h"
#include "windows/PracticeCanvas.h"
#include "windows/WritingPad.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Plays one stroke as mouse events on the pad: a press at the first point, a move to each later
// one and a release at the last. The line comes in glyph units and the cell's mapping turns it
// into widget pixels, so the canvas must have its final size and a character under practice before
// this is called.
void drawWithMouse(PracticeCanvas& canvas, const QPolygonF& line) {
    const QPolygonF path = canvas.pad->cell().glyphToWidget().map(densified(line, 12));
    QTest::mousePress(canvas.pad, Qt::LeftButton, {}, path.front().toPoint());
    // The press already covers the first point, so the moves start at the second.
    for (QPointF p : path.mid(1))
        QTest::mouseMove(canvas.pad, p.toPoint());
    QTest::mouseRelease(canvas.pad, Qt::LeftButton, {}, path.back().toPoint());
}

} // namespace

TEST(EnglishPractice, TheChildIsToldWhatToWriteInEnglish) {
    QTranslator* english = installProgramLanguage(*qApp, InterfaceLanguage::English);
    ASSERT_NE(english, nullptr);
    {
        // The canvas is built after the translator is installed, so texts fetched during
        // construction are English too, and this block destroys it before the translator goes.
        PracticeCanvas canvas;
        canvas.resize(700, 640);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        const SharedState& assets = loadedStrokeAssets();
        const QString ten = QStringLiteral("十");
        ASSERT_TRUE(
            canvas.practise(ten, FontGlyphSource(*assets.PrivateFonts, assets.StrokeFontFamily)));
        // The character and its strokes' names are what the child learns.
        const QStringList content{ten, QStringLiteral("横"), QStringLiteral("竖")};
        EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("Write “十”: stroke 1 of 2"));

        const QList<QPolygonF> lines = mediansInGlyphUnits(strokeMediansOf(U'十'));
        ASSERT_EQ(lines.size(), 2);
        drawWithMouse(canvas, lines[1]); // the upright before the horizontal
        EXPECT_TRUE(canvas.lblPractice->text().startsWith(QStringLiteral("Write stroke 1 first")))
            << canvas.lblPractice->text().toStdString();
        EXPECT_EQ(untranslatedTexts(&canvas, content), QStringList());

        // The early upright did not count as written, so stroke 1 is still due and both strokes
        // follow in order.
        drawWithMouse(canvas, lines[0]);
        drawWithMouse(canvas, lines[1]);
        EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("Well done!"));
        EXPECT_EQ(canvas.lblMistakes->text(), QStringLiteral("1 mistake"));
        // The mistake is charged to the stroke that was due, not to the one drawn: stroke 1 has 1
        // wrong, stroke 2 none.
        EXPECT_EQ(canvas.lblPerStroke->text(),
                  QStringLiteral("stroke 1: 1 wrong, stroke 2: 0 wrong"));
        EXPECT_EQ(untranslatedTexts(&canvas, content), QStringList());
    }
    QCoreApplication::removeTranslator(english);
    delete english;
    QLocale::setDefault(QLocale::c());
}

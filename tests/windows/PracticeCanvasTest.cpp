// SPDX-License-Identifier: MIT
// Writing practice as a child does it: strokes drawn with the mouse in the
// practice cell, replayed from the characters' own centre lines.
#include "windows/PracticeCanvas.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/PracticeCell.h"
#include "tests/support/PixelCount.h"
#include "tests/support/StrokeAssets.h"
#include "tests/support/SyntheticStrokes.h"
#include "windows/WritingPad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a shown PracticeCanvas with synthetic input built from the characters' centre lines, then
// checks the session's counts, the labels and the pixels on the pad. A test first calls start(),
// then sends lines in glyph units through drawWithMouse(), which maps them into the pad's cell.
// Feedback timers are stepped by hand with tick(), so the fade and the flashing hint can be run to
// their end without waiting. Strokes are indexed from 0 here while the labels count from 1. The
// last test needs no canvas: it checks nextPracticeCharacter() against a table.
class Practice : public ::testing::Test {
protected:
    PracticeCanvas canvas;

    // A child widget reports isVisible() only once its window is shown, so the checks on the
    // summary panel depend on this. A failed ASSERT here skips the test's body.
    void SetUp() override {
        canvas.resize(700, 640);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    }

    // Passes on the result of practise(), which is false for a character it refuses. Tests also
    // call it again on the same canvas to begin a fresh session.
    bool start(const QString& ch) {
        const SharedState& assets = loadedStrokeAssets();
        return canvas.practise(ch, FontGlyphSource(*assets.PrivateFonts, assets.StrokeFontFamily));
    }

    // Draws `line` (glyph units) on the pad with the mouse: press, a move
    // every few pixels, release.
    void drawWithMouse(const QPolygonF& line) {
        // The cell is read again for each line, so the mapping follows the pad's present size. The
        // 12 is applied before mapping and so is in glyph units, not pixels.
        const PracticeCell cell = canvas.pad->cell();
        const QPolygonF path = cell.glyphToWidget().map(densified(line, 12));
        QTest::mousePress(canvas.pad, Qt::LeftButton, {}, path.front().toPoint());
        // The press has already sent the first point. The last point goes out twice, as a move and
        // as the release.
        for (QPointF p : path.mid(1))
            QTest::mouseMove(canvas.pad, p.toPoint());
        QTest::mouseRelease(canvas.pad, Qt::LeftButton, {}, path.back().toPoint());
    }

    // The index in the result is the stroke's place in writing order, the same index that
    // nextStroke() and missesOf() use.
    QList<QPolygonF> medians(const QString& ch) const {
        return mediansInGlyphUnits(strokeMediansOf(singleCodePoint(ch)));
    }

    // One tick of a feedback timer, without waiting for it.
    static void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

    // grab() renders the pad at the moment of the call, so the count needs no wait for a repaint.
    int padPixels(QRgb colour) { return countPixels(canvas.pad->grab().toImage(), colour); }
};

TEST_F(Practice, WritingEveryStrokeInOrderEndsWithNoMistakes) {
    for (const QString& ch : {QStringLiteral("永"), QStringLiteral("我")}) {
        ASSERT_TRUE(start(ch)) << ch.toStdString();
        // On the second character this also proves that practise() hides the summary left by the
        // first.
        EXPECT_FALSE(canvas.pnlSummary->isVisible());
        const QList<QPolygonF> lines = medians(ch);
        for (int i = 0; i < lines.size(); ++i) {
            // Checked before each stroke, so a refused stroke is reported at the next index. The
            // last stroke has no such check and is covered by the finished state below.
            EXPECT_EQ(canvas.session().nextStroke(), i) << ch.toStdString();
            drawWithMouse(lines[i]);
        }
        EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("写对了！")) << ch.toStdString();
        EXPECT_TRUE(canvas.pnlSummary->isVisible());
        EXPECT_EQ(canvas.lblDone->text(), QStringLiteral("写对了！"));
        EXPECT_EQ(canvas.lblMistakes->text(), QStringLiteral("一笔也没写错"));
        EXPECT_EQ(canvas.session().mistakes(), 0);
        EXPECT_FALSE(canvas.hintShown());
    }
}

// The same stroke from each kind of input; the pen's pressure plays no part.
TEST_F(Practice, PenAndFingerWriteAsTheMouseDoes) {
    enum class Input { Mouse, Pen, Finger };
    QPointingDevice pen(QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1,
                        3);
    // Qt leaves the test's touch device to the test to delete.
    const std::unique_ptr<QPointingDevice> fingerDevice(QTest::createTouchDevice());
    // Only a borrowed pointer for the touch calls; fingerDevice keeps ownership and must outlive
    // them.
    QPointingDevice* finger = fingerDevice.get();
    const auto drawWith = [&](Input input, const QPolygonF& line, qreal pressure) {
        const QPolygonF path = canvas.pad->cell().glyphToWidget().map(densified(line, 12));
        if (input == Input::Mouse) {
            drawWithMouse(line);
        } else if (input == Input::Finger) {
            // Each touchEvent() call returns a temporary that sends its event when it is destroyed
            // at the end of the statement. The constant point id 0 makes press, moves and release
            // one contact.
            QTest::touchEvent(canvas.pad, finger).press(0, path.front().toPoint(), canvas.pad);
            for (QPointF p : path.mid(1))
                QTest::touchEvent(canvas.pad, finger).move(0, p.toPoint(), canvas.pad);
            QTest::touchEvent(canvas.pad, finger).release(0, path.back().toPoint(), canvas.pad);
        } else {
            const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
                // The five zeros are the two tilts, tangential pressure, rotation and z. The left
                // button is named as the cause in each event, while `buttons` tells what is still
                // held, so the release passes none.
                QTabletEvent event(type, &pen, at, canvas.pad->mapToGlobal(at), pressure, 0, 0, 0,
                                   0, 0, Qt::NoModifier, Qt::LeftButton, buttons);
                // sendEvent() delivers before it returns, so an event on the stack is enough.
                QApplication::sendEvent(canvas.pad, &event);
            };
            send(QEvent::TabletPress, path.front(), Qt::LeftButton);
            for (QPointF p : path.mid(1))
                send(QEvent::TabletMove, p, Qt::LeftButton);
            send(QEvent::TabletRelease, path.back(), Qt::NoButton);
        }
    };
    const QList<QPolygonF> lines = medians(QStringLiteral("十"));
    struct Row {
        const char* name;
        Input input;
        qreal pressure;
    };
    for (const Row& row : {Row{"mouse", Input::Mouse, 0}, Row{"light pen", Input::Pen, 0.05},
                           Row{"heavy pen", Input::Pen, 1.0}, Row{"finger", Input::Finger, 0}}) {
        // A new session for each row; otherwise the miss of the row before would be counted again.
        ASSERT_TRUE(start(QStringLiteral("十")));
        // The reversed line is refused and leaves stroke 0 due, so the two right strokes that
        // follow finish the character with exactly one mistake.
        drawWith(row.input, reversedLine(lines[0]), row.pressure);
        EXPECT_EQ(canvas.session().missesOf(0), 1) << row.name;
        drawWith(row.input, lines[0], row.pressure);
        drawWith(row.input, lines[1], row.pressure);
        EXPECT_TRUE(canvas.session().isFinished()) << row.name;
        EXPECT_EQ(canvas.session().mistakes(), 1) << row.name;
    }
}

TEST_F(Practice, AWrongStrokeShowsInRedAndFades) {
    ASSERT_TRUE(start(QStringLiteral("我")));
    const QList<QPolygonF> lines = medians(QStringLiteral("我"));
    // Reversing keeps the shape and place of the stroke, so only its direction can make it wrong.
    drawWithMouse(reversedLine(lines[0]));
    EXPECT_EQ(canvas.session().nextStroke(), 0);
    EXPECT_EQ(canvas.session().missesOf(0), 1);
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("这一笔不对，再写一次"));
    EXPECT_GT(padPixels(PracticeWrongColor.rgb()), 100);
    // The timer has to be running here, or the loop below would not tick at all.
    EXPECT_TRUE(canvas.tmrFade->isActive());
    // The fade is driven by its timer's ticks, not the clock.
    while (canvas.tmrFade->isActive())
        tick(canvas.tmrFade);
    EXPECT_EQ(padPixels(PracticeWrongColor.rgb()), 0);
}

// A stroke of the character written before its turn says which comes first.
TEST_F(Practice, AStrokeOutOfOrderNamesTheStrokeToWriteFirst) {
    ASSERT_TRUE(start(QStringLiteral("我")));
    const QList<QPolygonF> lines = medians(QStringLiteral("我"));
    drawWithMouse(lines[0]);
    drawWithMouse(lines[1]);
    drawWithMouse(lines[3]);
    EXPECT_EQ(canvas.session().nextStroke(), 2);
    // The miss is charged to the stroke that was due, index 2, and not to index 3 that was drawn.
    // The label calls the same stroke the third.
    EXPECT_EQ(canvas.session().missesOf(2), 1);
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("先写第3笔：竖钩"));
    EXPECT_GT(padPixels(PracticeWrongColor.rgb()), 100); // shown in red like any miss
}

// "宽松" widens the matcher's limits for the strokes from then on; "标准" is
// the default.
TEST_F(Practice, TheLenientChoiceTakesAStrokeTheStandardOneRefuses) {
    // Read before anything touches the box, so this is the default.
    EXPECT_EQ(canvas.cbLeniency->currentText(), QStringLiteral("标准"));
    ASSERT_TRUE(start(QStringLiteral("十")));
    const QList<QPolygonF> lines = medians(QStringLiteral("十"));
    const QPolygonF low = shiftedLine(lines[0], {0, 250}); // a quarter of the cell too low
    drawWithMouse(low);
    EXPECT_EQ(canvas.session().nextStroke(), 0);
    canvas.cbLeniency->setCurrentText(QStringLiteral("宽松"));
    // The same line as before in the same session: only the leniency differs, and stroke 0 is now
    // accepted.
    drawWithMouse(low);
    EXPECT_EQ(canvas.session().nextStroke(), 1);
    ASSERT_TRUE(start(QStringLiteral("一"))); // a new character keeps the choice
    EXPECT_EQ(canvas.session().leniency(), 1.5);
}

// The prompt and the summary are written large for a child, larger in a
// larger cell.
TEST_F(Practice, ThePromptAndTheSummaryGrowWithTheCell) {
    ASSERT_TRUE(start(QStringLiteral("一")));
    const int prompt = canvas.lblPractice->font().pixelSize();
    const int done = canvas.lblDone->font().pixelSize();
    // QFont::pixelSize() is -1 for a font sized in points, so this also requires a size set in
    // pixels.
    EXPECT_GE(prompt, 16);
    EXPECT_GT(done, prompt);
    EXPECT_EQ(canvas.lblMistakes->font().pixelSize(), prompt);
    canvas.resize(1400, 1000);
    // Lets posted layout events be handled before the fonts are read again.
    QApplication::processEvents();
    EXPECT_GT(canvas.lblPractice->font().pixelSize(), prompt);
    EXPECT_GT(canvas.lblDone->font().pixelSize(), done);
}

TEST_F(Practice, ARightStrokeEndsTheRedOfTheWrongOne) {
    ASSERT_TRUE(start(QStringLiteral("我")));
    const QList<QPolygonF> lines = medians(QStringLiteral("我"));
    drawWithMouse(lines[3]);
    // Red must be there first, or finding none after the right stroke would prove nothing.
    ASSERT_GT(padPixels(PracticeWrongColor.rgb()), 100);
    drawWithMouse(lines[0]);
    EXPECT_EQ(padPixels(PracticeWrongColor.rgb()), 0);
    // The right stroke stops the fade; the test never ticks it to its end.
    EXPECT_FALSE(canvas.tmrFade->isActive());
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("写“我”：第 2 笔，共 7 笔"));
}

TEST_F(Practice, ThreeMissesOnAStrokeShowItWithItsDirection) {
    ASSERT_TRUE(start(QStringLiteral("永")));
    const QList<QPolygonF> lines = medians(QStringLiteral("永"));
    drawWithMouse(lines[0]);
    // Taken with stroke 0 already written, to show that the hint colour found later comes from the
    // hint and not from a written stroke.
    const int hintBefore = padPixels(PracticeHintColor.rgb());
    for (int miss = 1; miss <= 3; ++miss) {
        // Looks before each miss, so it sees 0, 1 and 2 misses without a hint; the third brings
        // it.
        EXPECT_FALSE(canvas.hintShown()) << "after " << miss - 1 << " misses";
        drawWithMouse(reversedLine(lines[1]));
    }
    EXPECT_EQ(canvas.session().missesOf(1), 3);
    EXPECT_TRUE(canvas.hintShown());
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("看提示，照着写这一笔"));
    EXPECT_TRUE(canvas.tmrHint->isActive());
    EXPECT_EQ(hintBefore, 0);
    EXPECT_GT(padPixels(PracticeHintColor.rgb()), 100); // the arrow along the stroke
    // It flashes off and on, then stays.
    tick(canvas.tmrHint);
    EXPECT_EQ(padPixels(PracticeHintColor.rgb()), 0);
    // The timer stops by itself after the last flash, and it must stop with the hint showing.
    while (canvas.tmrHint->isActive())
        tick(canvas.tmrHint);
    EXPECT_GT(padPixels(PracticeHintColor.rgb()), 100);
    // Writing the stroke right takes the hint away.
    drawWithMouse(lines[1]);
    EXPECT_FALSE(canvas.hintShown());
    EXPECT_EQ(canvas.session().nextStroke(), 2);
}

TEST_F(Practice, TheSummaryCountsMistakesPerStrokeAndStartsAgain) {
    ASSERT_TRUE(start(QStringLiteral("十")));
    const QList<QPolygonF> lines = medians(QStringLiteral("十"));
    // Stroke 1 drawn while stroke 0 is due counts against stroke 0. The two reversed lines later
    // count against stroke 1, which gives 1 + 2 = 3.
    drawWithMouse(lines[1]);
    drawWithMouse(lines[0]);
    drawWithMouse(reversedLine(lines[1]));
    drawWithMouse(reversedLine(lines[1]));
    drawWithMouse(lines[1]);
    ASSERT_TRUE(canvas.pnlSummary->isVisible());
    EXPECT_EQ(canvas.lblMistakes->text(), QStringLiteral("写错了 3 次"));
    EXPECT_FALSE(canvas.lblPerStroke->isVisible());
    QTest::mouseClick(canvas.btnPerStroke, Qt::LeftButton);
    EXPECT_TRUE(canvas.lblPerStroke->isVisible());
    EXPECT_EQ(canvas.lblPerStroke->text(), QStringLiteral("第1笔错1次，第2笔错2次"));

    QTest::mouseClick(canvas.btnAgain, Qt::LeftButton);
    EXPECT_FALSE(canvas.pnlSummary->isVisible());
    EXPECT_EQ(canvas.session().nextStroke(), 0);
    EXPECT_EQ(canvas.session().mistakes(), 0);
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("写“十”：第 1 笔，共 2 笔"));
}

TEST_F(Practice, RestartTakesBackEveryWrittenStroke) {
    ASSERT_TRUE(start(QStringLiteral("我")));
    const QList<QPolygonF> lines = medians(QStringLiteral("我"));
    drawWithMouse(lines[0]);
    drawWithMouse(lines[1]);
    // The pad's scene and the session are separate states, so the restart is checked on both.
    ASSERT_EQ(canvas.pad->scene().written, 2);
    QTest::mouseClick(canvas.btnRestart, Qt::LeftButton);
    EXPECT_EQ(canvas.pad->scene().written, 0);
    EXPECT_EQ(canvas.session().nextStroke(), 0);
}

TEST_F(Practice, HidingTheOutlineLeavesOnlyWhatIsWritten) {
    ASSERT_TRUE(start(QStringLiteral("永")));
    const QRgb faint = QColor(0xC0, 0xC0, 0xC0).rgb();
    // No stroke is written in this test, so the grey comes from the outline alone and must vanish
    // with it.
    EXPECT_GT(padPixels(faint), 1000);
    canvas.chkHideOutline->setChecked(true);
    EXPECT_EQ(padPixels(faint), 0);
}

TEST_F(Practice, ACharacterWithoutStrokeDataIsRefusedInTheCell) {
    EXPECT_FALSE(start(QStringLiteral("A")));
    EXPECT_EQ(canvas.lblPractice->text(), QStringLiteral("暂时不能读取笔画数据！"));
    // Drawing on after the refusal must neither fail nor count as a mistake.
    drawWithMouse(QPolygonF{{100, 100}, {800, 800}});
    EXPECT_EQ(canvas.session().mistakes(), 0);
}

TEST(PracticeNext, GoesToTheNextSupportedCharacterOfTheTextThenOfTheLearningOrder) {
    const auto supports = [](const QString& ch) {
        // The size check also keeps out an empty string, which contains() would accept.
        return ch.size() == 1 && ch != QStringLiteral("x") &&
               QStringLiteral("一丁七我戒永氽").contains(ch);
    };
    // 乙 is learnt but not supported here; 氽 supported but never learnt.
    QList<char32_t> order;
    for (const uint code : QStringLiteral("一丁乙七我戒永").toUcs4())
        order << char32_t(code);
    struct Row {
        const char* text;
        // An index into `text`, with -1 for no character chosen yet. In the result, -1 means that
        // nothing follows.
        int current;
        const char* nextText;
        int index;
    };
    for (const Row& row : {
             Row{"我永", 0, "我永", 1},
             Row{"我x永", 0, "我x永", 2},
             Row{"永我", 1, "永我戒", 2}, // 戒 is learnt after 我
             Row{"丁", 0, "丁七", 1},     // 乙 is passed over
             Row{"我", -1, "我", 0},
             Row{"永", 0, "永", -1}, // the last one learnt, and not 氽 after it
             Row{"x", 0, "x一", 1},  // from a character never learnt, the first
             Row{"氽", 0, "氽一", 1},
         }) {
        // A later supported character in the text wins and leaves the text as it is. Otherwise one
        // is appended from the learning order: "丁" skips 乙 and becomes "丁七" with index 1.
        const PracticeStep step =
            nextPracticeCharacter(QString::fromUtf8(row.text), row.current, supports, order);
        EXPECT_EQ(step.text, QString::fromUtf8(row.nextText)) << row.text;
        EXPECT_EQ(step.index, row.index) << row.text;
    }
}

} // namespace

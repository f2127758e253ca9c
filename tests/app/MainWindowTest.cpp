// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/WelcomeMotto.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class MainWindowStart : public ::testing::Test {
protected:
    void SetUp() override {
        form.setFullScreenWindow(&form2);
        form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The motto as the main window of its current size should show it.
    QImage expectedMotto() const {
        QImage expected(control<ImageBox>(form, "img1")->size(),
                        QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        const SharedState& state = form.state();
        drawWelcomeMotto(painter, *state.PrivateFonts, state.StrokeFontFamily,
                         welcomeMottoLayout(form.frameGeometry().width(),
                                            form.frameGeometry().height(), state.PointsPerPixel),
                         state.PixelsPerPoint);
        return expected;
    }

    void showTab(QWidget* tab) {
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(tab);
        QApplication::processEvents();
    }

    void turnWheel(QWidget* target, int delta) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the mouse (as QTest sends keys): only such wheel events go
        // on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(target, &wheel);
    }

    ScopedSeams seams;
    MainWindow form;
    FullScreenWindow form2{form.fullScreenLink()};
};

} // namespace

TEST_F(MainWindowStart, StartsMaximisedOnTheFirstTabWithTheMottoAndAnEmptyQueryBox) {
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("墨苗汉字笔顺学习软件 v1.0"));
    EXPECT_EQ(control<QTabWidget>(form, "pgc1")->currentWidget(), control<QWidget>(form, "ts1"));
    EXPECT_TRUE(control<QLineEdit>(form, "edt1")->text().isEmpty());
    EXPECT_EQ(control<ImageBox>(form, "img1")->size(),
              control<ScrollBox>(form, "scrlbx1")->viewport()->size());
    const QImage shown = control<ImageBox>(form, "img1")->shownImage();
    EXPECT_EQ(shown, expectedMotto());
    QImage blank(control<ImageBox>(form, "img1")->size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    EXPECT_NE(shown, blank);
}

TEST_F(MainWindowStart, SharedStateStartsWithItsDesignedValues) {
    const SharedState& state = form.state();
    const StrokeDisplayState& strokeState = form.strokeOrderTab().displayState();
    EXPECT_EQ(state.StrokeFontFamily, QStringLiteral("ZQJ_KaiTi_GB2312"));
    EXPECT_EQ(state.AnimFontFamily, QStringLiteral("ZQJ_KaiTi_DH"));
    ASSERT_TRUE(state.PrivateFonts && state.SupportedChars && state.StrokeTypeTable);
    EXPECT_EQ(state.SupportedChars->size(), SupportedCharacterCount);
    EXPECT_EQ(state.SupportedChars->gb2312Text().size(), 6763);
    EXPECT_NE(state.PrivateFonts->find(QStringLiteral("AbcManuscript")), nullptr);
    EXPECT_GE(state.PinyinFontHandle, 0);
    EXPECT_DOUBLE_EQ(state.PointsPerPixel, 0.75);
    EXPECT_DOUBLE_EQ(state.PixelsPerPoint, 96.0 / 72);
    EXPECT_EQ(state.TempPicDir,
              QDir::tempPath() + QStringLiteral("/momiao-%1/zqjpic/").arg(::getuid()));
    EXPECT_TRUE(QDir(state.TempPicDir).exists());
    EXPECT_TRUE(state.TempPicDirProblem.isEmpty());
    EXPECT_TRUE(strokeState.CurrentChar.isEmpty());
    EXPECT_FALSE(strokeState.StopRequested);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(strokeState.QueryFinished);
    EXPECT_EQ(strokeState.SavedSelStart, 0);
    EXPECT_EQ(strokeState.StepIndex, 0);
    EXPECT_EQ(strokeState.RevealDelay, 0);
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
    EXPECT_TRUE(state.LastChosenFolder.isEmpty());
    EXPECT_TRUE(form.letterCopybookTab().letterText().isEmpty() &&
                form.letterCopybookTab().digitText().isEmpty());
    EXPECT_FALSE(control<QTimer>(form, "tmr1")->isActive() ||
                 control<QTimer>(form, "tmr2")->isActive());
    EXPECT_EQ(control<QTimer>(form, "tmr1")->interval(), 800);
    EXPECT_EQ(control<QTimer>(form, "tmr2")->interval(), 500);
}

TEST_F(MainWindowStart, HasTheFourTabsOfItsDesign) {
    const QStringList captions = {"学汉字笔顺", "拼音字母", "汉字字帖", "字母/数字字帖"};
    const QWidget* tabs[] = {control<QWidget>(form, "ts1"), control<QWidget>(form, "ts2"),
                             control<QWidget>(form, "ts3"), control<QWidget>(form, "ts4")};
    ASSERT_EQ(control<QTabWidget>(form, "pgc1")->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(control<QTabWidget>(form, "pgc1")->widget(i), tabs[i]);
        EXPECT_EQ(control<QTabWidget>(form, "pgc1")->tabText(i), captions[i]);
        EXPECT_EQ(tabs[i]->objectName(), QStringLiteral("ts%1").arg(i + 1));
    }
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edt1")), control<QLineEdit>(form, "edt1"));
    EXPECT_EQ(form.findChild<ImageBox*>(QStringLiteral("img1")), control<ImageBox>(form, "img1"));
}

TEST_F(MainWindowStart, CountStrokesUsesTheSheetFontUntilTheFontsAreReleased) {
    int zx = 0;
    int zy = 0;
    EXPECT_EQ(form.strokeOrderTab().countStrokes(QStringLiteral("永"), 54, zx, zy), 5);
    form.close();
    EXPECT_EQ(form.strokeOrderTab().countStrokes(QStringLiteral("永"), 54, zx, zy), 0);
    EXPECT_EQ(zx, 32);
    EXPECT_EQ(zy, 32);
}

TEST_F(MainWindowStart, ThePinyinTabLaysOutItsBandsWhenItBecomesActive) {
    showTab(control<QWidget>(form, "ts2"));
    const int bandHeight =
        static_cast<int>(std::trunc(control<QWidget>(form, "ts2")->height() * 0.367L));
    EXPECT_EQ(control<QFrame>(form, "pnl1")->height(), bandHeight);
    EXPECT_EQ(control<QFrame>(form, "pnl6")->height(), bandHeight);
    EXPECT_EQ(control<QFrame>(form, "pnl6")->y(), bandHeight);
    EXPECT_EQ(control<QFrame>(form, "pnl7")->height(),
              control<QWidget>(form, "ts2")->height() - 2 * bandHeight);
    EXPECT_EQ(control<QFrame>(form, "pnl1")->width(), control<QWidget>(form, "ts2")->width());
    EXPECT_EQ(control<QFrame>(form, "pnl11")->y(), (bandHeight - 186) / 2);
    EXPECT_EQ(control<QFrame>(form, "pnl22")->y(), (bandHeight - 186) / 2);
    EXPECT_EQ(control<QFrame>(form, "pnl23")->y(),
              (control<QFrame>(form, "pnl7")->height() - 131) / 2);
    const int x = (control<QWidget>(form, "ts2")->width() - 769) / 2;
    EXPECT_EQ(control<QFrame>(form, "pnl11")->x(), x);
    EXPECT_EQ(control<QFrame>(form, "pnl22")->x(), x);
    EXPECT_EQ(control<QFrame>(form, "pnl23")->x(), x - 23);
}

TEST_F(MainWindowStart, CopybookPreviewsStayCentredInTheirPanels) {
    struct Case {
        QWidget* tab;
        QWidget* image;
        QWidget* panel;
    };
    for (const Case& c : {Case{control<QWidget>(form, "ts3"), control<ImageBox>(form, "img2"),
                               control<QFrame>(form, "pnl13")},
                          Case{control<QWidget>(form, "ts4"), control<ImageBox>(form, "img3"),
                               control<QFrame>(form, "pnl21")}}) {
        showTab(c.tab);
        EXPECT_EQ(c.image->x(), (c.panel->width() - 794) / 2) << c.tab->objectName().toStdString();
        form.showNormal();
        form.resize(1200, 700);
        QApplication::processEvents();
        EXPECT_EQ(c.image->x(), (c.panel->width() - 794) / 2) << c.tab->objectName().toStdString();
        form.showMaximized();
        QApplication::processEvents();
    }
}

// Every resize lays the sheet out again for the new size, enlarging too: the
// sheet then looks as a fresh query in that size draws it.
TEST_F(MainWindowStart, EveryResizeLaysTheSheetOutAsAFreshQueryWould) {
    form.showNormal();
    form.resize(1000, 600);
    QApplication::processEvents();
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("永远"));
    form.strokeOrderTab().runQuery();
    for (const QSize size : {QSize(1700, 950), QSize(1100, 650), QSize(1800, 1000)}) {
        form.resize(size);
        QApplication::processEvents();
        const QRect sheet = control<ImageBox>(form, "img1")->geometry();
        const QImage picture = control<ImageBox>(form, "img1")->picture();
        const bool scrolls =
            control<ScrollBox>(form, "scrlbx1")->horizontalScrollBar()->isVisible() ||
            control<ScrollBox>(form, "scrlbx1")->verticalScrollBar()->isVisible();
        form.strokeOrderTab().runQuery();
        QApplication::processEvents();
        EXPECT_EQ(control<ImageBox>(form, "img1")->geometry(), sheet) << size.width();
        EXPECT_EQ(control<ImageBox>(form, "img1")->picture(), picture) << size.width();
        EXPECT_EQ(control<ScrollBox>(form, "scrlbx1")->horizontalScrollBar()->isVisible() ||
                      control<ScrollBox>(form, "scrlbx1")->verticalScrollBar()->isVisible(),
                  scrolls)
            << size.width();
    }
}

TEST_F(MainWindowStart, TheLetterTabRemembersTheLettersFirstShownAndThoseTypedSince) {
    const QString shown = control<QLineEdit>(form, "edt3")->text();
    EXPECT_TRUE(form.letterCopybookTab().letterText().isEmpty());
    showTab(control<QWidget>(form, "ts4"));
    EXPECT_EQ(form.letterCopybookTab().letterText(), shown);
    control<QLineEdit>(form, "edt3")->setText(QStringLiteral("Aa"));
    showTab(control<QWidget>(form, "ts1"));
    showTab(control<QWidget>(form, "ts4"));
    EXPECT_EQ(form.letterCopybookTab().letterText(), QStringLiteral("Aa"));
}

TEST_F(MainWindowStart, TheWheelPagesTheCopybookPreviewsAndScrollsTheSheet) {
    enum class Moves { Nothing, OnePage, LikeAScrollArea };
    struct Case {
        QWidget* tab;
        ScrollBox* box;
        QWidget* under; // the control under the mouse
        Moves moves;
    };
    control<ScrollBox>(form, "scrlbx1")->setFillsBox(control<ImageBox>(form, "img1"), false);
    control<ImageBox>(form, "img1")->resize(800, 4000);
    const Case cases[] = {
        {control<QWidget>(form, "ts1"), control<ScrollBox>(form, "scrlbx1"),
         control<ImageBox>(form, "img1"), Moves::LikeAScrollArea},
        {control<QWidget>(form, "ts1"), control<ScrollBox>(form, "scrlbx1"),
         control<QLineEdit>(form, "edt1"), Moves::Nothing},
        {control<QWidget>(form, "ts3"), control<ScrollBox>(form, "scrlbx2"),
         control<ImageBox>(form, "img2"), Moves::OnePage},
        {control<QWidget>(form, "ts4"), control<ScrollBox>(form, "scrlbx3"),
         control<QLineEdit>(form, "edt3"), Moves::OnePage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under->objectName().toStdString());
        showTab(c.tab);
        QScrollBar* bar = c.box->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(0);
        turnWheel(c.under, -120);
        const int onePage = std::min(bar->pageStep(), bar->maximum());
        const int lines = std::min(QApplication::wheelScrollLines() * bar->singleStep(), onePage);
        const int expected[] = {0, onePage, lines};
        EXPECT_EQ(bar->value(), expected[int(c.moves)]);
        turnWheel(c.under, 120);
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(MainWindowStart, AResizeWithAQueryRedrawsTheQueryNotTheMotto) {
    const QImage motto = control<ImageBox>(form, "img1")->shownImage();
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("永"));
    control<ImageBox>(form, "img1")->setPicture(QImage());
    form.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar,
              QStringLiteral("永")); // the sheet, laid out anew
    EXPECT_FALSE(control<ImageBox>(form, "img1")->isBlank());
    EXPECT_NE(control<ImageBox>(form, "img1")->shownImage(), motto);
    control<QLineEdit>(form, "edt1")->clear();
    form.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(control<ImageBox>(form, "img1")->shownImage(), motto);
}

TEST_F(MainWindowStart, ClosingStopsEverythingBeforeReleasingTheFontsAndTables) {
    form.strokeOrderTab().displayState().AnimationStop = false;
    control<QTimer>(form, "tmr1")->start();
    control<QTimer>(form2, "tmr1")->start();
    bool stoppedBeforeRelease = false;
    bool assetsPresentThen = false;
    QObject::connect(&form, &MainWindow::releasingAssets, [&] {
        const SharedState& state = form.state();
        const StrokeDisplayState& strokeState = form.strokeOrderTab().displayState();
        stoppedBeforeRelease = strokeState.StopRequested && strokeState.AnimationStop &&
                               !control<QTimer>(form, "tmr1")->isActive() &&
                               !control<QTimer>(form2, "tmr1")->isActive();
        assetsPresentThen = state.PrivateFonts && state.SupportedChars && state.StrokeTypeTable &&
                            state.PinyinFontHandle >= 0;
    });
    form.close();
    EXPECT_TRUE(stoppedBeforeRelease);
    EXPECT_TRUE(assetsPresentThen);
    const SharedState& state = form.state();
    EXPECT_FALSE(state.PrivateFonts || state.SupportedChars || state.StrokeTypeTable);
    EXPECT_EQ(state.PinyinFontHandle, -1);
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("PinYinok")).isEmpty());
}

namespace {

// Every colour swatch of every tab, given a colour first: its dialog opens
// on that colour, and a cancel keeps it.
TEST_F(MainWindowStart, EveryColourDialogOpensOnItsSwatchsColour) {
    const QList<ColorSwatch*> swatches = form.findChildren<ColorSwatch*>();
    ASSERT_GE(swatches.size(), 8);
    auto* tabs = control<QTabWidget>(form, "pgc1");
    for (ColorSwatch* swatch : swatches) {
        SCOPED_TRACE(swatch->objectName().toStdString());
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->widget(tab)->isAncestorOf(swatch))
                showTab(tabs->widget(tab));
        const QColor own =
            QColor::fromRgb(0x20, 0x90, 0x40 + int(seams.dialogs.colorsOpenedOn.size()));
        swatch->setColor(own);
        seams.dialogs.colors.push_back(std::nullopt); // cancelled
        QTest::mouseClick(swatch, Qt::LeftButton);
        ASSERT_FALSE(seams.dialogs.colorsOpenedOn.isEmpty());
        EXPECT_EQ(seams.dialogs.colorsOpenedOn.last(), own);
        EXPECT_EQ(swatch->color(), own);
    }
    EXPECT_EQ(seams.dialogs.colorsOpenedOn.size(), swatches.size());
}

} // namespace

namespace {

// Each control of a window by what it is and its name; those on screen with
// their place and font too, as a user finds them.
QStringList controlsAsShown(const MainWindow& form) {
    QStringList controls;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        QString control =
            QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
        if (widget->isVisible())
            control += QStringLiteral(" %1,%2 %3x%4 %5")
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(widget->font().key());
        controls << control;
    }
    controls.sort();
    return controls;
}

void showAndFinishFirstFrame(MainWindow& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::sendPostedEvents();
}

// The copybook tabs' pages hidden behind tab 1 wait for the window's first
// frame; their page counts are there from the start.
TEST(MainWindowFirstFrame, TheCopybookTabsPagesAreDrawnOnceTheFirstFrameIsOut) {
    ScopedSeams seams;
    MainWindow form;
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), QStringLiteral("共：7 页A4纸"));
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), QStringLiteral("共：11 页"));
    EXPECT_TRUE(control<ImageBox>(form, "img2")->isBlank());
    EXPECT_TRUE(control<ImageBox>(form, "img3")->isBlank());
    int firstFrames = 0;
    QObject::connect(&form, &MainWindow::firstFrameShown, [&firstFrames] { ++firstFrames; });

    showAndFinishFirstFrame(form);
    form.resize(1200, 700);
    QApplication::processEvents();
    EXPECT_EQ(firstFrames, 1);
    EXPECT_EQ(control<QTabWidget>(form, "pgc1")->currentWidget(), control<QWidget>(form, "ts1"));
    EXPECT_FALSE(control<ImageBox>(form, "img2")->isBlank());
    EXPECT_FALSE(control<ImageBox>(form, "img3")->isBlank());
}

// A tab opened before the first frame (as a test or a script may) shows its
// page at once, and the pass after the first frame does not draw it again.
TEST(MainWindowFirstFrame, ACopybookTabOpenedBeforeTheFirstFrameShowsItsPageAtOnce) {
    for (const char* tab : {"ts3", "ts4"}) {
        SCOPED_TRACE(tab);
        ScopedSeams seams;
        MainWindow form;
        auto* preview = control<ImageBox>(form, qstrcmp(tab, "ts3") == 0 ? "img2" : "img3");
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, tab));
        EXPECT_FALSE(preview->isBlank());
        const quint64 drawn = preview->pictureGeneration();
        showAndFinishFirstFrame(form);
        EXPECT_EQ(preview->pictureGeneration(), drawn);
    }
}

// The program's own window opens with tab 1 alone built; tabs 2 to 4 follow
// its first frame and then hold what a window built at once holds, on every tab.
TEST(MainWindowFirstFrame, HiddenTabsBuiltAfterTheFirstFrameEndAsThoseBuiltAtOnce) {
    ScopedSeams seams;
    MainWindow atOnce;
    MainWindow later(HiddenTabs::BuiltAfterFirstFrame);
    EXPECT_EQ(control<QTabWidget>(later, "pgc1")->count(), 4);
    EXPECT_NE(later.findChild<QWidget*>(QStringLiteral("edt1")), nullptr);
    for (const char* hidden : {"pinyinChart", "edt2", "edt3"})
        EXPECT_EQ(later.findChild<QObject*>(QLatin1String(hidden)), nullptr) << hidden;

    showAndFinishFirstFrame(atOnce);
    showAndFinishFirstFrame(later);
    EXPECT_EQ(control<QLabel>(later, "lbl24")->text(), QStringLiteral("共：7 页A4纸"));
    EXPECT_EQ(control<QLabel>(later, "lbl27")->text(), QStringLiteral("共：11 页"));
    EXPECT_FALSE(control<ImageBox>(later, "img2")->isBlank());
    EXPECT_FALSE(control<ImageBox>(later, "img3")->isBlank());
    EXPECT_EQ(later.minimumSize(), atOnce.minimumSize());
    for (const char* tab : {"ts1", "ts2", "ts3", "ts4"}) {
        for (MainWindow* form : {&atOnce, &later})
            control<QTabWidget>(*form, "pgc1")->setCurrentWidget(control<QWidget>(*form, tab));
        QApplication::processEvents();
        const QStringList built = controlsAsShown(later);
        const QStringList expected = controlsAsShown(atOnce);
        EXPECT_EQ(built.size(), expected.size()) << tab;
        for (int i = 0; i < std::min(built.size(), expected.size()); ++i)
            ASSERT_EQ(built[i].toStdString(), expected[i].toStdString()) << tab;
    }
}

// Opened before the first frame, whether the window is on screen yet or not,
// a hidden tab is built there and then, its controls on screen and its page drawn.
TEST(MainWindowFirstFrame, AHiddenTabOpenedBeforeTheFirstFrameIsBuiltAtOnce) {
    struct Case {
        const char* tab;
        const char* control;
    };
    for (const bool windowShown : {false, true}) {
        for (const Case& c :
             {Case{"ts2", "pinyinChart"}, Case{"ts3", "img2"}, Case{"ts4", "img3"}}) {
            SCOPED_TRACE(std::string(c.tab) + (windowShown ? " shown" : " not shown"));
            ScopedSeams seams;
            MainWindow form(HiddenTabs::BuiltAfterFirstFrame);
            if (windowShown)
                form.show();
            control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, c.tab));
            ASSERT_NE(form.findChild<QObject*>(QLatin1String(c.control)), nullptr);
            showAndFinishFirstFrame(form);
            for (const QWidget* shown :
                 control<QWidget>(form, c.tab)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
            if (auto* preview = form.findChild<ImageBox*>(QLatin1String(c.control))) {
                EXPECT_FALSE(preview->isBlank());
            }
        }
    }
}

} // namespace

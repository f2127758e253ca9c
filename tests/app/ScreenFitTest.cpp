// SPDX-License-Identifier: MIT
// The full-screen window and the main window on the screen this run is given
// (see tests/app/CMakeLists.txt: 1024 × 768 to 1920 × 1080, scale factors 1
// to 2): every control on the screen, none on another, none squeezed.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/FullScreenOpening.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ElidingLabel.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "windows/AboutDialog.h"
#include "windows/BatchExportDialog.h"
#include "windows/FullScreenWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string describe(const QWidget* control) {
    return control->objectName().toStdString() + " " + control->metaObject()->className();
}

QRect inWindow(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The visible controls directly in `panel`.
QList<QWidget*> shownControls(const QWidget* panel) {
    QList<QWidget*> shown;
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            shown.append(child);
    return shown;
}

// Every shown control of `panel` lies inside its window and is at least as
// large as it needs to be readable, and no two of them overlap.
void expectLaidOutSideBySide(const QWidget* panel) {
    const QList<QWidget*> controls = shownControls(panel);
    ASSERT_FALSE(controls.isEmpty());
    const QRect window = panel->window()->rect();
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget* c = controls[i];
        EXPECT_TRUE(window.contains(inWindow(c)))
            << describe(c) << " at " << inWindow(c).x() << "," << inWindow(c).y() << " size "
            << c->width() << "×" << c->height();
        const QSize needed = c->minimumSizeHint();
        EXPECT_GE(c->width(), needed.width()) << describe(c);
        EXPECT_GE(c->height(), needed.height()) << describe(c);
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(c->geometry().intersects(controls[j]->geometry()))
                << describe(c) << " overlaps " << describe(controls[j]);
    }
}

QList<QWidget*> namedControls(const QWidget* panel) {
    QList<QWidget*> named;
    for (QWidget* c : shownControls(panel))
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QStringLiteral("qt_")))
            named.append(c);
    return named;
}

using ControlSizes = QHash<const QWidget*, QSize>;

// The sizes of the named controls shown in `panel` and in the panels in it.
void recordSizes(const QWidget* panel, ControlSizes& sizes) {
    for (const QWidget* c : namedControls(panel))
        sizes.insert(c, c->size());
    for (const QWidget* child : shownControls(panel))
        recordSizes(child, sizes);
}

// The named controls shown in `panel` and, panel by panel, in every one of
// them: none overlaps another of its panel, and none is squeezed, neither
// below the size it needs nor below its size in a roomy window (whichever is
// less: some controls keep a designed size under their size hint).
void expectNoOverlapsWithin(const QWidget* panel, const ControlSizes& roomy, const QWidget* tab) {
    bool scrolls = false; // what a scroll area holds may reach past it
    for (const QWidget* w = panel; w && w != tab; w = w->parentWidget())
        scrolls = scrolls || qobject_cast<const QAbstractScrollArea*>(w);
    const QList<QWidget*> named = namedControls(panel);
    for (int i = 0; i < named.size(); ++i) {
        if (!scrolls) {
            EXPECT_TRUE(panel->rect().contains(named[i]->geometry()))
                << describe(named[i]) << " reaches out of " << describe(panel);
        }
        const QSize needed = named[i]->minimumSizeHint().boundedTo(
            roomy.value(named[i], named[i]->minimumSizeHint()));
        EXPECT_GE(named[i]->width(), needed.width()) << describe(named[i]);
        EXPECT_GE(named[i]->height(), needed.height()) << describe(named[i]);
        for (int j = i + 1; j < named.size(); ++j)
            EXPECT_FALSE(named[i]->geometry().intersects(named[j]->geometry()))
                << describe(named[i]) << " overlaps " << describe(named[j]);
    }
    for (QWidget* child : shownControls(panel))
        expectNoOverlapsWithin(child, roomy, tab);
}

class ScreenFit : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    FullScreenWindow form2{form.fullScreenLink()};

    void SetUp() override {
        form.setFullScreenWindow(&form2);
        form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

} // namespace

TEST_F(ScreenFit, EveryControlOfTheBarIsOnTheScreenForEveryDisplay) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    openFullScreen(form, form2, [this, screen] {
        EXPECT_TRUE(screen.contains(form2.frameGeometry()))
            << form2.width() << "×" << form2.height();
        for (const int display : {0, 1, 2}) {
            control<RadioGroup>(form2, "rg1")->setItemIndex(display);
            QCoreApplication::processEvents(); // the bar shows the display's controls
            SCOPED_TRACE(display);
            expectLaidOutSideBySide(control<QFrame>(form2, "pnl1"));
            // The sheet takes the height the bar leaves.
            EXPECT_EQ(control<QFrame>(form2, "pnl1")->geometry().bottom(), form2.height() - 1);
            EXPECT_EQ(control<ImageBox>(form2, "img1")->geometry(),
                      QRect(0, 0, form2.width(), control<QFrame>(form2, "pnl1")->y()));
            // A row of 40 pixels, or as many rows as the screen's width needs.
            EXPECT_EQ(control<QFrame>(form2, "pnl1")->height() % 40, 0)
                << control<QFrame>(form2, "pnl1")->height();
            EXPECT_LE(control<QFrame>(form2, "pnl1")->height(), 120);
        }
    });
}

TEST_F(ScreenFit, TheMainWindowAtItsSmallestFitsTheScreenAndNoControlOverlaps) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QList<QWidget*> tabs{control<QWidget>(form, "ts1"), control<QWidget>(form, "ts2"),
                               control<QWidget>(form, "ts3"), control<QWidget>(form, "ts4")};
    ControlSizes maximised;
    for (QWidget* tab : tabs) {
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        recordSizes(tab, maximised);
    }
    form.showNormal();
    form.resize(1, 1); // as small as it lets itself be made
    QCoreApplication::processEvents();
    EXPECT_LE(form.width(), screen.width());
    EXPECT_LE(form.height(), screen.height());
    for (QWidget* tab : tabs) {
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        SCOPED_TRACE(tab->objectName().toStdString());
        expectNoOverlapsWithin(tab, maximised, tab);
        // Where the screen is smaller than the tabs, they scroll.
        EXPECT_EQ(control<QTabWidget>(form, "pgc1")->width() >
                          control<QScrollArea>(form, "tabScroller")->viewport()->width() ||
                      control<QTabWidget>(form, "pgc1")->height() >
                          control<QScrollArea>(form, "tabScroller")->viewport()->height(),
                  form.minimumSize() != control<QTabWidget>(form, "pgc1")->minimumSize());
    }
}

namespace {

// Why `control`'s caption is cut, or empty when it is whole: a button, check
// box, radio button or plain label narrower or lower than its text needs, a
// group box narrower than its title, or a control reaching out of its panel
// or into a shown neighbour. Eliding labels cut their text on purpose.
std::string clipping(const QWidget* control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(control);
             label && !dynamic_cast<const ElidingLabel*>(label) && label->pixmap().isNull())
        text = label->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(control))
        text = group->title();
    if (text.isEmpty())
        return {};
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        const int title = group->fontMetrics().horizontalAdvance(group->title());
        if (group->width() < title + 8)
            return "title needs " + std::to_string(title + 8) + ", has " +
                   std::to_string(group->width());
    } else {
        // The text itself, and the indicator before it, not the style's
        // roomier preferred size of a push button.
        const QFontMetrics metrics = control->fontMetrics();
        const auto* label = qobject_cast<const QLabel*>(control);
        QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (label)
            needed = label->wordWrap() ? QSize(1, label->heightForWidth(label->width()))
                                       : label->sizeHint(); // the ink of its text

        QStyleOptionButton option;
        option.initFrom(control);
        const QStyle* style = control->style();
        if (qobject_cast<const QRadioButton*>(control))
            needed +=
                QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, control) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, control),
                      0);
        else if (qobject_cast<const QCheckBox*>(control))
            needed +=
                QSize(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, control) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, control),
                      0);
        else if (qobject_cast<const QPushButton*>(control))
            needed = metrics.tightBoundingRect(text).size(); // the ink of a large font
        if (control->width() < needed.width() || control->height() < needed.height())
            return "needs " + std::to_string(needed.width()) + "×" +
                   std::to_string(needed.height()) + ", has " + std::to_string(control->width()) +
                   "×" + std::to_string(control->height());
    }
    const QWidget* panel = control->parentWidget();
    if (panel && !qobject_cast<const QAbstractScrollArea*>(panel->parentWidget()) &&
        !panel->rect().contains(control->geometry()))
        return "reaches out of " + describe(panel);
    if (panel)
        for (const QWidget* neighbour : shownControls(panel))
            if (neighbour != control && neighbour->geometry().intersects(control->geometry()) &&
                !neighbour->isAncestorOf(control) && !control->isAncestorOf(neighbour))
                return "runs into " + describe(neighbour);
    return {};
}

// Every shown caption of `window`, at any depth, whole.
void expectNoCaptionClipped(const QWidget* window) {
    int looked = 0;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        ++looked;
        const std::string why = clipping(control);
        EXPECT_TRUE(why.empty()) << describe(control) << " \""
                                 << control->property("text").toString().toStdString()
                                 << "\": " << why;
    }
    EXPECT_GT(looked, 5);
}

} // namespace

TEST_F(ScreenFit, NoCaptionIsClippedOnAnyTabOrWindow) {
    for (const char* tab : {"ts1", "ts2", "ts3", "ts4"}) {
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, tab));
        QCoreApplication::processEvents();
        SCOPED_TRACE(tab);
        expectNoCaptionClipped(&form);
    }
    // The pinyin label at its longest leaves every group whole.
    control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts1"));
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("长"));
    control<QPushButton>(form, "btn1")->click();
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("ts1 with 长");
        expectNoCaptionClipped(&form);
    }
    BatchExportDialog batch;
    batch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&batch));
    {
        SCOPED_TRACE("batch export");
        expectNoCaptionClipped(&batch);
    }
    AboutDialog about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    {
        SCOPED_TRACE("about");
        expectNoCaptionClipped(&about);
    }
    openFullScreen(form, form2, [this] {
        for (const int display : {0, 1, 2}) {
            control<RadioGroup>(form2, "rg1")->setItemIndex(display);
            QCoreApplication::processEvents();
            SCOPED_TRACE(display);
            expectNoCaptionClipped(&form2);
        }
    });
}

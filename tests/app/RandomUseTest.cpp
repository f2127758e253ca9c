// SPDX-License-Identifier: MIT
// A few thousand random clicks, keys, typed Chinese, wheel turns and drags
// on the program's windows, from a fixed seed, with every dialog answered
// through the seams. The seed is printed: MOMIAO_RANDOM_SEED=<seed> replays
// a failure, MOMIAO_RANDOM_EVENTS=<n> changes how many events are sent.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ui/Seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Answers every dialog at random: sometimes cancelled, sometimes with a
// place in a temporary folder.
class RandomDialogs final : public Dialogs {
public:
    RandomDialogs(QRandomGenerator& random, const QString& folder)
        : m_random(random), m_folder(folder) {}
    int asked = 0;

    void message(QWidget*, const QString&) override { ++asked; }
    Answer question(QWidget*, const QString&) override {
        ++asked;
        return chance(2) ? Answer::Yes : Answer::Cancel;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        ++asked;
        if (chance(3))
            return std::nullopt;
        return QColor::fromRgb(m_random.generate() | 0xff000000u);
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&,
                                        const QString&) override {
        ++asked;
        if (chance(2))
            return std::nullopt;
        return QDir(m_folder).filePath(QStringLiteral("saved%1").arg(m_random.bounded(3)));
    }
    // Opens one of the files the saves may have written, or one not there.
    std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                        const QString& startFolder,
                                        const QString& filter) override {
        return saveFileName(parent, title, startFolder, filter);
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override {
        ++asked;
        if (chance(2))
            return std::nullopt;
        return m_folder;
    }
    bool print(QWidget*, QPrinter&, int) override {
        ++asked;
        return false;
    }

private:
    bool chance(int oneIn) { return m_random.bounded(oneIn) == 0; }
    QRandomGenerator& m_random;
    QString m_folder;
};

class SilentSound final : public SoundOutput {
public:
    void play(const QString&) override {}
};

quint32 seedToUse() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("MOMIAO_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : 20260524u;
}

int eventsToSend() {
    bool ok = false;
    const int events = qEnvironmentVariable("MOMIAO_RANDOM_EVENTS").toInt(&ok);
    return ok && events > 0 ? events : 2500;
}

// Controls that would start work far longer than a test: exporting all
// 6,763 characters.
bool leftAlone(const QWidget* widget) {
    return widget->objectName() == QLatin1String("rb2") && widget->window() &&
           widget->window()->objectName() == QLatin1String("Form5");
}

class RandomUser {
public:
    RandomUser(QRandomGenerator& random, MainWindow& mainWindow, int events)
        : m_random(random), m_mainWindow(&mainWindow), m_left(events) {}

    // One event, then the next one is queued: a timer of its own each time,
    // so that events go on inside the nested loops of modal windows.
    void step() {
        if (m_left-- <= 0) {
            finish();
            return;
        }
        QTimer::singleShot(0, [this] { step(); });
        act(target());
    }

    bool finished() const { return m_finished; }
    int sent() const { return m_sent; }

private:
    // The window the user would be looking at: a modal one when open.
    QWidget* target() const {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return m_mainWindow;
    }

    // Closes what is still open, one window per turn, then ends.
    void finish() {
        if (m_mainWindow)
            m_mainWindow->strokeOrderTab().displayState().AnimationStop = true;
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (open) {
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->hide();
            QTimer::singleShot(0, [this] { finish(); });
            return;
        }
        m_finished = true;
    }

    QWidget* pickWidget(QWidget* window) {
        QList<QWidget*> candidates{window};
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->isEnabled() && !leftAlone(child))
                candidates << child;
        return candidates[m_random.bounded(int(candidates.size()))];
    }

    QPoint pointIn(const QWidget* widget) {
        const QSize size = widget->size().expandedTo(QSize(1, 1));
        return {m_random.bounded(size.width()), m_random.bounded(size.height())};
    }

    void act(QWidget* window) {
        const QPointer<QWidget> widget = pickWidget(window);
        ++m_sent;
        const int kind = m_random.bounded(100);
        if (!widget)
            return;
        if (kind < 40) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, pointIn(widget));
        } else if (kind < 50) {
            QTest::mouseDClick(widget, Qt::LeftButton, {}, pointIn(widget));
        } else if (kind < 65) {
            static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backspace,
                                           Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                                           Qt::Key_Down,   Qt::Key_Space, Qt::Key_Escape,
                                           Qt::Key_Home,   Qt::Key_End,   Qt::Key_Delete};
            QWidget* focus =
                QApplication::focusWidget() ? QApplication::focusWidget() : widget.data();
            QTest::keyClick(focus, keys[m_random.bounded(int(std::size(keys)))]);
        } else if (kind < 80) {
            // Typed Chinese, letters, digits, and characters outside the
            // Basic Multilingual Plane.
            static const QString typed =
                QString::fromUcs4(U"永远你好一二三春天来了山水日月\U00020000\U0001F600Ab1 ");
            const QList<uint> characters = typed.toUcs4();
            QString text;
            for (int i = m_random.bounded(1, 4); i > 0; --i) {
                const char32_t character = characters[m_random.bounded(int(characters.size()))];
                text += QString::fromUcs4(&character, 1);
            }
            // Chinese comes from an input method, as a committed string.
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) {
                QInputMethodEvent typing;
                typing.setCommitString(text);
                QApplication::sendEvent(focus, &typing);
            }
        } else if (kind < 90) {
            const QPointF at = pointIn(widget);
            const QPoint angle(0, m_random.bounded(2) ? 120 : -120);
            QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        } else {
            QTest::mousePress(widget, Qt::LeftButton, {}, pointIn(widget));
            if (widget)
                QTest::mouseMove(widget, pointIn(widget));
            if (widget)
                QTest::mouseRelease(widget, Qt::LeftButton, {}, pointIn(widget));
        }
    }

    QRandomGenerator& m_random;
    QPointer<MainWindow> m_mainWindow;
    int m_left;
    int m_sent = 0;
    bool m_finished = false;
};

TEST(RandomUse, TheWindowsSurviveThousandsOfRandomEvents) {
    const quint32 seed = seedToUse();
    std::cout << "random use: seed " << seed << " (MOMIAO_RANDOM_SEED=" << seed << " replays it)"
              << std::endl;
    SCOPED_TRACE(testing::Message() << "MOMIAO_RANDOM_SEED=" << seed);
    QRandomGenerator random(seed);
    QTemporaryDir folder;
    // A folder typed at random into a folder box lands here.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    RandomDialogs randomDialogs(random, folder.path());
    SilentSound silence;
    setDialogs(&randomDialogs);
    setSoundOutput(&silence);
    {
        const ProgramWindows windows = createProgramWindows(*qApp);
        windows.mainWindow->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
        RandomUser user(random, *windows.mainWindow, eventsToSend());
        QTimer::singleShot(0, [&user] { user.step(); });
        while (!user.finished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_GT(user.sent(), 0);
        EXPECT_TRUE(windows.mainWindow->isVisible());
        windows.mainWindow->close();
        QCoreApplication::processEvents();
    }
    setDialogs(nullptr);
    setSoundOutput(nullptr);
    QDir::setCurrent(before);
}

} // namespace

// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include "app/MainWindow.h"
#include "assets/AssetError.h"
#include "tests/support/ScopedSeams.h"
#include "windows/AboutDialog.h"
#include "windows/BatchExportDialog.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

void expectFourWindowsWithTheirCaptions(const ProgramWindows& windows) {
    struct Case {
        const QWidget* window;
        const char* className;
        const char* objectName;
        const char* caption;
    };
    const Case cases[] = {
        {windows.mainWindow.get(), "MainWindow", "Form1", "墨苗汉字笔顺学习软件 v1.0"},
        {windows.fullScreenWindow.get(), "FullScreenWindow", "Form2", "全屏模式"},
        {windows.batchExportDialog.get(), "BatchExportDialog", "Form5", "批量导出汉字笔顺"},
        {windows.aboutDialog.get(), "AboutDialog", "Form6", "关于"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr) << c.className;
        EXPECT_STREQ(c.window->metaObject()->className(), c.className);
        EXPECT_EQ(c.window->objectName(), QLatin1String(c.objectName));
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(c.window->isWindow()) << c.className;
    }
}

} // namespace

TEST(Program, CreatesItsFourWindowsWithTheirCaptions) {
    ScopedSeams seams;
    const ProgramWindows windows = createProgramWindows(*qApp);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("墨苗汉字笔顺学习软件"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("墨苗汉字笔顺学习软件"));
    expectFourWindowsWithTheirCaptions(windows);
    // Qt appends a display name set of its own to every title bar ("… v1.0 —
    // 墨苗…"); here the name only stands in for one, so the captions above are
    // the whole titles.
    QApplication::setApplicationName(QStringLiteral("another name"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("another name"));
    QApplication::setApplicationName(QStringLiteral("墨苗汉字笔顺学习软件"));
}

// As the program starts: the main window alone, the others after its first frame.
TEST(Program, CreatesTheMainWindowFirstAndTheOtherThreeAfterIt) {
    ScopedSeams seams;
    ProgramWindows windows = createMainWindow(*qApp, HiddenTabs::BuiltAfterFirstFrame);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("墨苗汉字笔顺学习软件"));
    ASSERT_NE(windows.mainWindow, nullptr);
    EXPECT_FALSE(windows.fullScreenWindow || windows.batchExportDialog || windows.aboutDialog);
    createSecondaryWindows(windows);
    expectFourWindowsWithTheirCaptions(windows);
}

TEST(Program, ADamagedResourceStopsStartUpWithAMessage) {
    ScopedSeams seams;
    EXPECT_EQ(reportStartupFailure(AssetError(QStringLiteral("字符表 kt6763：表是空的"))), 1);
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages.front().contains(QStringLiteral("kt6763")));
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <memory>

class AssetError;
class QApplication;
class MainWindow;
class FullScreenWindow;
class BatchExportDialog;
class AboutDialog;
enum class HiddenTabs;

// The program's name (UTF-8), translated in the context "Program".
inline constexpr const char* ApplicationTitle =
    QT_TRANSLATE_NOOP("Program", "墨苗汉字笔顺学习软件");

// The program's windows in the order they are created; the first is the main window.
struct ProgramWindows {
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<FullScreenWindow> fullScreenWindow;
    std::unique_ptr<BatchExportDialog> batchExportDialog;
    std::unique_ptr<AboutDialog> aboutDialog;

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
    ProgramWindows& operator=(ProgramWindows&&) noexcept;
};

// Sets the application title and creates the four windows in order, the
// main window with all its tabs built. Throws AssetError when an embedded
// resource is missing or damaged.
ProgramWindows createProgramWindows(QApplication& application);

// The same in two steps, as the program starts: the title and the main
// window, its tabs 2 to 4 built as `hiddenTabs` says; then the other three
// windows, handed to the main window.
ProgramWindows createMainWindow(QApplication& application, HiddenTabs hiddenTabs);
void createSecondaryWindows(ProgramWindows& windows);

// Tells the user that the program cannot start; returns the exit code.
int reportStartupFailure(const AssetError& error);

// The whole program: its texts and Qt's own in the language of --lang zh|en
// or of the system (ui/QtTranslations), the maximised main window, the
// message loop. What the main window's first frame does not show (its tabs 2
// to 4, the other windows) is made once that frame is out.
int runProgram(QApplication& application);

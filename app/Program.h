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

// Sets the application title and creates the four windows in order. Throws
// AssetError when an embedded resource is missing or damaged.
ProgramWindows createProgramWindows(QApplication& application);

// Tells the user that the program cannot start; returns the exit code.
int reportStartupFailure(const AssetError& error);

// The whole program: its texts and Qt's own in the language of --lang zh|en
// or of the system (ui/QtTranslations), the windows, the maximised
// main window, the message loop.
int runProgram(QApplication& application);

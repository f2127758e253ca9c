// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class AssetError;
class QApplication;
class TForm1;
class TForm2;
class TForm5;
class TForm6;

inline constexpr const char* ApplicationTitle = "墨苗汉字笔顺学习软件";

// The program's windows in the order they are created; the first is the main window.
struct ProgramWindows {
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm6> Form6;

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

// The whole program: Qt's own texts in Chinese, the windows, the maximised
// main window, the message loop.
int runProgram(QApplication& application);

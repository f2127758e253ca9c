// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include "app/MainWindow.h"
#include "app/StartupProbe.h"
#include "assets/AssetError.h"
#include "ui/QtTranslations.h"
#include "ui/Seams.h"
#include "windows/AboutDialog.h"
#include "windows/BatchExportDialog.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <cstdio>

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;
ProgramWindows& ProgramWindows::operator=(ProgramWindows&&) noexcept = default;

ProgramWindows createProgramWindows(QApplication& application) {
    ProgramWindows windows = createMainWindow(application, HiddenTabs::BuiltAtOnce);
    createSecondaryWindows(windows);
    return windows;
}

ProgramWindows createMainWindow(QApplication& application, HiddenTabs hiddenTabs) {
    // The name the desktop shows for the program. It is not set as the display
    // name too: Qt appends a display name to every window title, and each
    // window's title bar must read exactly its own caption.
    application.setApplicationName(QCoreApplication::translate("Program", ApplicationTitle));
    ProgramWindows windows;
    windows.mainWindow = std::make_unique<MainWindow>(hiddenTabs);
    return windows;
}

void createSecondaryWindows(ProgramWindows& windows) {
    windows.fullScreenWindow =
        std::make_unique<FullScreenWindow>(windows.mainWindow->fullScreenLink());
    windows.batchExportDialog = std::make_unique<BatchExportDialog>();
    windows.aboutDialog = std::make_unique<AboutDialog>();
    windows.mainWindow->setFullScreenWindow(windows.fullScreenWindow.get());
    windows.mainWindow->setBatchExportWindow(windows.batchExportDialog.get());
    windows.mainWindow->setAboutWindow(windows.aboutDialog.get());
}

int reportStartupFailure(const AssetError& error) {
    dialogs().message(nullptr,
                      QCoreApplication::translate("Program", "程序资源损坏，无法启动：\n%1")
                          .arg(error.message()));
    return 1;
}

int runProgram(QApplication& application) {
    // --lang zh|en, else the system's language; a bad --lang is reported and
    // the system's is used.
    QStringList arguments = application.arguments().mid(1);
    const LanguageChoice language = takeLanguageOption(arguments);
    if (!language.error.isEmpty())
        QTextStream(stderr) << "momiao: " << language.error << "\n";
    installProgramLanguage(application, language.language);
    ProgramWindows windows;
    try {
        windows = createMainWindow(application, HiddenTabs::BuiltAfterFirstFrame);
    } catch (const AssetError& error) {
        return reportStartupFailure(error);
    }
    MainWindow& mainWindow = *windows.mainWindow;
    // Until then the commands that open them do nothing.
    QObject::connect(&mainWindow, &MainWindow::firstFrameShown, &mainWindow,
                     [&windows] { createSecondaryWindows(windows); });
    // The main window ends the program even while another window is open.
    QObject::connect(&mainWindow, &MainWindow::formClosed, &application, &QCoreApplication::quit);
    exitAfterFirstMottoWhenAsked(mainWindow);

    const QRect desktop = mainWindow.screen()->availableGeometry();
    QRect normal = mainWindow.geometry();
    normal.moveCenter(desktop.center());
    mainWindow.setGeometry(normal);
    mainWindow.showMaximized();
    return application.exec();
}

// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include "app/BiShun.h"
#include "app/StartupProbe.h"
#include "assets/AssetError.h"
#include "output/AllPicOut.h"
#include "ui/QtTranslations.h"
#include "ui/Seams.h"
#include "windows/about.h"
#include "windows/quanping.h"

#include <QApplication>
#include <QScreen>

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;
ProgramWindows& ProgramWindows::operator=(ProgramWindows&&) noexcept = default;

ProgramWindows createProgramWindows(QApplication& application) {
    // The name the desktop shows for the program. It is not set as the display
    // name too: Qt appends a display name to every window title, and each
    // window's title bar must read exactly its own caption.
    application.setApplicationName(QString::fromUtf8(ApplicationTitle));
    ProgramWindows windows;
    windows.Form1 = std::make_unique<TForm1>();
    windows.Form2 = std::make_unique<TForm2>(windows.Form1->fullScreenLink());
    windows.Form5 = std::make_unique<TForm5>();
    windows.Form6 = std::make_unique<TForm6>();
    windows.Form1->setFullScreenWindow(windows.Form2.get());
    windows.Form1->setBatchExportWindow(windows.Form5.get());
    windows.Form1->setAboutWindow(windows.Form6.get());
    return windows;
}

int reportStartupFailure(const AssetError& error) {
    dialogs().message(nullptr, QStringLiteral("程序资源损坏，无法启动：\n%1").arg(error.message()));
    return 1;
}

int runProgram(QApplication& application) {
    installQtChineseTranslations(application);
    ProgramWindows windows;
    try {
        windows = createProgramWindows(application);
    } catch (const AssetError& error) {
        return reportStartupFailure(error);
    }
    TForm1& mainWindow = *windows.Form1;
    // The main window ends the program even while another window is open.
    QObject::connect(&mainWindow, &TForm1::formClosed, &application, &QCoreApplication::quit);
    exitAfterFirstMottoWhenAsked(mainWindow);

    const QRect desktop = mainWindow.screen()->availableGeometry();
    QRect normal = mainWindow.geometry();
    normal.moveCenter(desktop.center());
    mainWindow.setGeometry(normal);
    mainWindow.showMaximized();
    return application.exec();
}

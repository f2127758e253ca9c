// SPDX-License-Identifier: MIT
// Shows 永 in the maximised main window, its pinyin and copybook tabs, and the
// full-screen window with its stroke numbers, and saves the whole screen each
// time, so what lies off the screen, overlaps or is cut can be seen, in
// either language.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ui/Controls.h"
#include "ui/QtTranslations.h"
#include "ui/QueryBox.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

bool saveScreen(const QDir& folder, const QString& name) {
    QTest::qWait(300);
    const QString path = folder.filePath(name);
    if (QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // In the language the program would speak: the locale's, or --lang's.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const LanguageChoice language = takeLanguageOption(arguments);
    if (arguments.size() != 2 || !language.error.isEmpty()) {
        std::fprintf(stderr,
                     "%s\nusage: momiao-screen-screenshots [--lang zh|en] <folder> "
                     "<name prefix>\n",
                     qPrintable(language.error));
        return 2;
    }
    const QDir folder(arguments[0]);
    const QString prefix = arguments[1];
    installProgramLanguage(application, language.language);
    ProgramWindows windows = createProgramWindows(application);
    MainWindow& form = *windows.mainWindow;
    // Maximised; without a window manager the geometry says it on its own.
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    findControl<QLineEdit>(form, "edt1")->setText(QStringLiteral("永"));
    form.strokeOrderTab().runQuery();
    bool saved = saveScreen(folder, prefix + QStringLiteral("-main-window.png"));
    // The pinyin chart, and the copybook tabs, whose save groups are the tightest.
    auto* tabs = findControl<QTabWidget>(form, "pgc1");
    for (const auto& [tab, name] :
         {std::pair{"ts2", "-pinyin-tab.png"}, std::pair{"ts3", "-copybook-tab.png"},
          std::pair{"ts4", "-letter-tab.png"}}) {
        tabs->setCurrentWidget(findControl<QWidget>(form, tab));
        saved &= saveScreen(folder, prefix + QLatin1String(name));
    }
    tabs->setCurrentIndex(0);

    FullScreenWindow& fullScreen = *windows.fullScreenWindow;
    QTimer::singleShot(500, &fullScreen, [&] {
        findControl<QueryBox>(fullScreen, "edt1")->setText(QStringLiteral("永"));
        findControl<QCheckBox>(fullScreen, "chk1")->setChecked(true); // its click runs the query
        saved &= saveScreen(folder, prefix + QStringLiteral("-full-screen.png"));
        fullScreen.close();
    });
    form.strokeOrderTab().openFullScreen();
    return saved ? 0 : 1;
}

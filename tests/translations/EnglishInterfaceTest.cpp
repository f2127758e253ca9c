// SPDX-License-Identifier: MIT
// The English translation: every window, the main window's four tabs among
// them, and the messages read in English once it is installed; only content
// (a character, a stroke's name, a term a learner should know) stays Chinese.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "assets/AssetError.h"
#include "assets/Resources.h"
#include "commands/CopybookOutput.h"
#include "commands/CopybookPrintRun.h"
#include "commands/CopybookProgressDialog.h"
#include "commands/PrintProgressDialog.h"
#include "commands/SaveAnimationCommand.h"
#include "commands/SavePictureCommand.h"
#include "output/BatchExportList.h"
#include "strokes/CharacterFacts.h"
#include "strokes/PracticeSession.h"
#include "strokes/SheetSettings.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/UntranslatedTexts.h"
#include "tests/translations/ContentInEnglish.h"
#include "ui/QtTranslations.h"
#include "windows/AboutContent.h"
#include "windows/AboutDialog.h"
#include "windows/BatchExportDialog.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Chinese the English interface shows as content: the characters the credits
// name as examples.
const QStringList ContentInWindows{QStringLiteral("浥"), QStringLiteral("旻"), QStringLiteral("璟"),
                                   QStringLiteral("赟"), QStringLiteral("齁")};

// The English texts for the length of a test, then none again.
class EnglishInterface : public testing::Test {
protected:
    void SetUp() override {
        m_translator = installProgramLanguage(*qApp, InterfaceLanguage::English);
        ASSERT_NE(m_translator, nullptr) << "the English translation is not embedded";
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        QLocale::setDefault(QLocale::c());
    }

private:
    QTranslator* m_translator = nullptr;
};

} // namespace

TEST_F(EnglishInterface, EveryWindowButTheMainWindowReadsInEnglish) {
    ScopedSeams seams;
    const ProgramWindows windows = createProgramWindows(*qApp);
    const struct {
        const char* name;
        const QObject* root;
    } roots[] = {
        {"full-screen window", windows.fullScreenWindow.get()},
        {"batch export dialog", windows.batchExportDialog.get()},
        {"about dialog", windows.aboutDialog.get()},
        {"pinyin chart's initials", windows.mainWindow->findChild<QWidget*>("pnl11")},
        {"pinyin chart's finals", windows.mainWindow->findChild<QWidget*>("pnl22")},
        {"pinyin chart's whole syllables", windows.mainWindow->findChild<QWidget*>("pnl23")},
    };
    for (const auto& root : roots) {
        ASSERT_NE(root.root, nullptr) << root.name;
        // The walk sees the texts at all: an absolute check beside the search.
        EXPECT_GT(shownTexts(root.root).size(), 3) << root.name;
        EXPECT_EQ(untranslatedTexts(root.root, ContentInWindows), QStringList()) << root.name;
    }
    EXPECT_EQ(windows.fullScreenWindow->windowTitle(), QStringLiteral("Full Screen"));
    EXPECT_EQ(windows.batchExportDialog->windowTitle(),
              QStringLiteral("Export Stroke Order in Bulk"));
    EXPECT_EQ(windows.aboutDialog->windowTitle(), QStringLiteral("About"));
    // The name the desktop shows, and the title of the message boxes.
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Momiao Stroke Order"));
    // The credits page, filled when first shown, is the English one.
    const QString credits = aboutCreditsHtml();
    EXPECT_TRUE(credits.startsWith(QStringLiteral("<h3>Credits and licences</h3>")));
    EXPECT_FALSE(holdsChineseBeyond(credits, ContentInWindows));
}

TEST_F(EnglishInterface, TheMainWindowsFourTabsReadInEnglish) {
    ScopedSeams seams;
    const ProgramWindows windows = createProgramWindows(*qApp);
    const MainWindow* window = windows.mainWindow.get();
    // Content the tabs show in English too: the grids' names beside their
    // English, the readings the hints give as examples and the sample texts in
    // the text boxes. (The motto, drawn on the welcome screen, is no text.)
    QStringList content = chineseContentInEnglish();
    content << window->findChild<QLineEdit*>("edt1")->text()
            << window->findChild<QLineEdit*>("edt2")->text();
    EXPECT_GT(shownTexts(window).size(), 100);
    EXPECT_EQ(untranslatedTexts(window, content), QStringList());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Momiao Stroke Order v1.0"));
    const auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    const QStringList captions{QStringLiteral("Learn stroke order"), QStringLiteral("Pinyin"),
                               QStringLiteral("Chinese copybook"),
                               QStringLiteral("Letter/digit copybook")};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]) << i;
    // The row counts in the plural English asks for.
    const auto* rows = window->findChild<QComboBox*>("cbb10");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->itemText(0), QStringLiteral("0 rows"));
    EXPECT_EQ(rows->itemText(1), QStringLiteral("1 row"));
    EXPECT_EQ(rows->itemText(15), QStringLiteral("15 rows"));
}

TEST_F(EnglishInterface, TheProgressDialogsReadInEnglish) {
    QWidget owner;
    {
        CopybookProgressDialog saving(
            &owner, QCoreApplication::translate("CopybookOutput", "正在保存字帖"));
        saving.setPagesDone(1, 7);
        EXPECT_EQ(untranslatedTexts(&owner), QStringList());
        EXPECT_TRUE(shownTexts(&owner)
                        .join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Saving the copybook… 1 of 7 pages done")));
    }
    {
        PrintProgressDialog printing(&owner,
                                     QCoreApplication::translate("CopybookOutput", "正在打印"));
        printing.setPagesDone(2, 7);
        EXPECT_EQ(untranslatedTexts(&owner), QStringList());
        EXPECT_TRUE(shownTexts(&owner)
                        .join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Printing… 2 of 7 pages done")));
    }
}

TEST_F(EnglishInterface, MessagesReadInEnglishWithTheirNumbersInTheRightForm) {
    SheetSettings noSize;
    noSize.fontSize = 0;
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"saved copybook", copybookSavedMessage(), QStringLiteral("Saved.")},
        {"saved picture", pictureSavedMessage(), QStringLiteral("Picture saved.")},
        {"saved animation", animationSavedMessage(), QStringLiteral("Animation saved.")},
        {"one page printed", printedMessage(1), QStringLiteral("Printing finished: 1 page sent.")},
        {"pages printed", printedMessage(7), QStringLiteral("Printing finished: 7 pages sent.")},
        {"stroke count", pinyinAndStrokeCount(QStringLiteral("yǒng"), 5),
         QStringLiteral("yǒng · 5 strokes")},
        {"one stroke", pinyinAndStrokeCount(QString(), 1), QStringLiteral("1 stroke")},
        // The stroke's name is content: a learner reads it as the term.
        {"stroke first", writeFirstMessage(3, QStringLiteral("横折钩")),
         QStringLiteral("Write stroke 3 first: 横折钩")},
        {"export stopped",
         exportStoppedMessage(QStringLiteral("disk full"), QStringLiteral("/tmp/a.png"), 1),
         QStringLiteral("disk full\n/tmp/a.png\n1 picture was exported; the export has "
                        "stopped.")},
        {"no size", sheetSettingsProblem(noSize),
         QStringLiteral("Please enter a size greater than 0.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
    // What start-up reports of a damaged resource.
    try {
        readResource(QStringLiteral("nonexistent"));
        ADD_FAILURE() << "an unknown resource was read";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unknown resource “nonexistent”"));
    }
}

TEST_F(EnglishInterface, MessagesThroughTheSeamReadInEnglish) {
    ScopedSeams seams;
    const ProgramWindows windows = createProgramWindows(*qApp);
    // "Export" with no folder chosen.
    windows.batchExportDialog->findChild<QPushButton*>("btn2")->click();
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_EQ(seams.dialogs.messages.front(), QStringLiteral("Please choose a folder to save to."));
}

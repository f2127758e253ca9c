// SPDX-License-Identifier: MIT
// "导出PDF" on both copybook tabs, and momiao-copybook making the same page
// pictures as the tabs' "保存".
#include "app/MainWindow.h"
#include "tests/support/FileContents.h"
#include "tests/support/FormControls.h"
#include "tests/support/HeadlessProcess.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScopedSeams.h"
#include "ui/RadioGroup.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CopybookPdfTabs : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    QTemporaryDir dir;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    QString pdf() const { return dir.filePath(QStringLiteral("字帖.pdf")); }
};

struct TabCase {
    const char* name;
    const char* tab;
    const char* pdfButton;
    bool digits; // tab 4 switched to digits
    const char* title;
    int pages;
    const char* documentTitle;
};

TEST_F(CopybookPdfTabs, ExportsEveryPageIntoOnePdfNamedAfterThePrintTitle) {
    // The file is named after the print title, the document titled with the
    // text's first characters.
    const TabCase cases[] = {
        {"chinese", "ts3", "btnCopybookPdf", false, "语文汉字字帖", 7,
         "让我们荡起双桨小船儿推开波浪海面倒映着美…"},
        {"letters", "ts4", "btnLetterPdf", false, "英文字母字帖", 11, "AaBbCcDdEeFfGgHhIiJj…"},
        {"digits", "ts4", "btnLetterPdf", true, "数学数字字帖", 2, "0123456789"}};
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, c.tab));
        if (c.digits)
            QTest::mouseClick(control<RadioGroup>(form, "rg8")->findChildren<QRadioButton*>().at(1),
                              Qt::LeftButton);
        QPushButton* button = control<QPushButton>(form, c.pdfButton);
        EXPECT_EQ(button->text(), QStringLiteral("导出PDF"));
        EXPECT_TRUE(button->isVisible());
        seams.dialogs.messages.clear();
        seams.dialogs.suggestedFileNames.clear();
        seams.dialogs.fileNames.push_back(pdf());
        QTest::mouseClick(button, Qt::LeftButton);

        // The first dialog has no folder yet; the next open where the last PDF went.
        const QString proposed = QString::fromUtf8(c.title) + QStringLiteral(".pdf");
        EXPECT_EQ(seams.dialogs.suggestedFileNames,
                  QStringList{&c == cases ? proposed : dir.filePath(proposed)});
        EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
        EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QString::number(c.pages));
        EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Title")), QString::fromUtf8(c.documentTitle));
        EXPECT_EQ(pdfFontsBesidesTextLayers(pdf()), QStringList());
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(CopybookPdfTabs, ProposesTheFolderLastChosenForSaving) {
    control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
    form.state().LastChosenFolder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    control<QPushButton>(form, "btnCopybookPdf")->click();
    EXPECT_EQ(seams.dialogs.suggestedFileNames,
              QStringList{dir.filePath(QStringLiteral("语文汉字字帖.pdf"))});
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()); // the dialog was cancelled
}

TEST_F(CopybookPdfTabs, APdfThatCannotBeWrittenIsReportedWithItsPath) {
    const QString busy = dir.filePath(QStringLiteral("busy.pdf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("busy.pdf")));
    control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts4"));
    seams.dialogs.fileNames.push_back(busy);
    control<QPushButton>(form, "btnLetterPdf")->click();
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains(busy))
        << seams.dialogs.messages[0].toStdString();
    EXPECT_NE(seams.dialogs.messages[0], QStringLiteral("保存完毕！"));
}

// With the default settings the command writes the very files the tab saves.
TEST_F(CopybookPdfTabs, TheCommandWritesTheSamePagePicturesAsTheTabsSave) {
    const struct {
        const char* kind;
        QWidget* tab;
        QPushButton* save;
        int pages;
    } cases[] = {
        {"chinese", control<QWidget>(form, "ts3"), control<QPushButton>(form, "btn72"), 7},
        {"letters", control<QWidget>(form, "ts4"), control<QPushButton>(form, "btn74"), 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString saved = dir.filePath(QStringLiteral("tab-") + c.kind);
        const QString made = dir.filePath(QStringLiteral("command-") + c.kind);
        ASSERT_TRUE(QDir().mkpath(saved));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(c.tab);
        seams.dialogs.folders.push_back(saved);
        c.save->click();
        const HeadlessRun run =
            runHeadless(QStringLiteral(MOMIAO_COPYBOOK_PATH), {"--kind", c.kind, "--out", made});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        ASSERT_EQ(QDir(made).entryList(QDir::Files).size(), c.pages);
        EXPECT_EQ(QDir(saved).entryList(QDir::Files), QDir(made).entryList(QDir::Files));
        for (int page = 1; page <= c.pages; ++page) {
            const QString name = QStringLiteral("%1.jpg").arg(page);
            const QByteArray fromTab = fileContents(QDir(saved).filePath(name));
            ASSERT_FALSE(fromTab.isEmpty()) << page;
            EXPECT_TRUE(fromTab == fileContents(QDir(made).filePath(name))) << page;
        }
    }
}

} // namespace

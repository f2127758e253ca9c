// SPDX-License-Identifier: MIT
// Tab 4's "保存" and "打印": every page as a picture, and printed.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PrintRuns.h"
#include "tests/support/ScopedSeams.h"
#include "ui/RadioGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LetterOutput : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(showActive(form));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts4"));
    }

    QString folder() const { return QDir::toNativeSeparators(dir.path()) + QDir::separator(); }
};

TEST_F(LetterOutput, SavesTheDefaultLettersAsElevenA4PicturesAt300Dpi) {
    form.letterCopybookTab().rowsChanged();
    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("4"));
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn74")->click();

    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
    EXPECT_EQ(form.state().LastChosenFolder, folder());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 11);
    for (int page = 1; page <= 11; ++page) {
        QImageReader picture(folder() + QStringLiteral("%1.jpg").arg(page));
        EXPECT_EQ(picture.format(), "jpeg") << page;
        EXPECT_EQ(picture.size(), QSize(2480, 3508)) << page;
    }
    const QImage first(folder() + "1.jpg");
    EXPECT_EQ(qRound(first.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::white));
    // Saving leaves the page shown as it was.
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 4);
    EXPECT_EQ(control<QLineEdit>(form, "edt5")->text(), QStringLiteral("4"));
}

TEST_F(LetterOutput, PngPagesKeepATransparentBackground) {
    QTest::mouseClick(control<RadioGroup>(form, "rg9")->findChildren<QRadioButton*>().at(2),
                      Qt::LeftButton);
    QTest::mouseClick(control<RadioGroup>(form, "rg10")->findChildren<QRadioButton*>().at(0),
                      Qt::LeftButton);
    control<QLineEdit>(form, "edt3")->setText(QStringLiteral("Ab"));
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn74")->click();
    const QImage page(folder() + "1.png");
    ASSERT_EQ(page.size(), QSize(794, 1123));
    EXPECT_EQ(qAlpha(page.pixel(5, 5)), 0);
}

TEST_F(LetterOutput, CancelledFolderChoiceWritesNothingAndSaysNothing) {
    control<QPushButton>(form, "btn74")->click();
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LetterOutput, APageThatCannotBeWrittenIsNamedAndNotReportedAsSaved) {
    // A folder in the way of page 2's picture.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("2.jpg")));
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn74")->click();
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages.first().contains(folder() + "2.jpg"))
        << seams.dialogs.messages.first().toStdString();
    EXPECT_FALSE(seams.dialogs.messages.contains(QStringLiteral("保存完毕！")));
}

TEST_F(LetterOutput, EmptyTextSavesAndPrintsNothing) {
    control<QLineEdit>(form, "edt3")->clear();
    seams.dialogs.folders.push_back(dir.path());
    control<QPushButton>(form, "btn74")->click();
    control<QPushButton>(form, "btn75")->click();
    EXPECT_EQ(seams.dialogs.folders.size(), 1u);
    EXPECT_EQ(seams.dialogs.printCalls, 0);
}

TEST_F(LetterOutput, PrintsDigitsAsAPdfTitledForDigits) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTest::mouseClick(control<RadioGroup>(form, "rg8")->findChildren<QRadioButton*>().at(1),
                      Qt::LeftButton);
    QTest::mouseClick(control<RadioGroup>(form, "rg10")->findChildren<QRadioButton*>().at(0),
                      Qt::LeftButton);
    const QString pdf = dir.filePath(QStringLiteral("digits.pdf"));
    seams.dialogs.printAnswers.push_back(true);
    seams.dialogs.preparePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    control<QPushButton>(form, "btn75")->click();
    EXPECT_EQ(seams.dialogs.printPageCounts, QList<int>{2});
    // The pages print after the dialog, with the output controls locked.
    EXPECT_FALSE(control<QPushButton>(form, "btn75")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(form, "grp5")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form, "btnLetterPdf")->isEnabled());
    EXPECT_EQ(finishPrintRun(form), std::optional<bool>(true));
    EXPECT_TRUE(control<QPushButton>(form, "btn75")->isEnabled());
    EXPECT_TRUE(control<QGroupBox>(form, "grp5")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(form, "btnLetterPdf")->isEnabled());
    EXPECT_EQ(seams.dialogs.messages, QStringList{printedMessage(2)});
    EXPECT_EQ(pdfImages(pdf), QStringList{});
    QProcess info;
    info.start(pdfinfo, {pdf});
    info.waitForFinished();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("数学数字字帖"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))));
}

TEST_F(LetterOutput, PrintingLettersNamesTheJobForLetters) {
    QTest::mouseClick(control<RadioGroup>(form, "rg10")->findChildren<QRadioButton*>().at(0),
                      Qt::LeftButton);
    QString docName;
    seams.dialogs.preparePrinter = [&](QPrinter& printer) { docName = printer.docName(); };
    control<QPushButton>(form, "btn75")->click(); // the dialog is cancelled
    EXPECT_EQ(seams.dialogs.printCalls, 1);
    EXPECT_EQ(docName, QStringLiteral("英文字母字帖"));
    EXPECT_TRUE(control<QPushButton>(form, "btn75")->isEnabled());
}

} // namespace

// SPDX-License-Identifier: MIT
// Copybook pages in one PDF file: one A4 page per page, with metadata, no
// font file, written so that a failure or cancel keeps an earlier file.
#include "copybook/CopybookPdf.h"

#include "commands/CopybookOutput.h"
#include "tests/support/CopybookFakes.h"
#include "tests/support/FileContents.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScopedSeams.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Title = QStringLiteral("语文汉字字帖");

class CopybookPdf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("字帖.pdf")); }
    QStringList filesInDir() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(CopybookPdf, OneA4PortraitPagePerPageWithTitleAndCreator) {
    ScriptedProgress progress;
    const CopybookPdfRun run = writeCopybookPdf(ShadedPages(3), path(), Title, progress);
    EXPECT_TRUE(run.complete()) << run.failure.message.toStdString();
    EXPECT_FALSE(run.strokeDataMissing);
    EXPECT_EQ(progress.done(), 3);
    EXPECT_EQ(progress.total(), 3);
    EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Title")), Title);
    EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Creator")),
              QStringLiteral("墨苗汉字笔顺学习软件"));
    EXPECT_TRUE(pdfInfoField(path(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("字帖.pdf")});
}

TEST_F(CopybookPdf, EachPageIsDrawnOnItsOwnSheetFillingIt) {
    ScriptedProgress progress;
    ASSERT_TRUE(writeCopybookPdf(ShadedPages(2), path(), Title, progress).complete());
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QImage sheet = rasterisedPdfPage(path(), page, 36);
        ASSERT_FALSE(sheet.isNull());
        // The black quarter at the top left, the page's own grey elsewhere, up to the corner.
        EXPECT_EQ(QColor(sheet.pixel(2, 2)), QColor(Qt::black));
        const QColor grey = ShadedPages::shade(page);
        for (const QPoint at : {QPoint(sheet.width() - 2, sheet.height() - 2),
                                QPoint(sheet.width() / 4, sheet.height() * 3 / 4)})
            EXPECT_NEAR(QColor(sheet.pixel(at)).value(), grey.value(), 2)
                << at.x() << "," << at.y();
    }
}

TEST_F(CopybookPdf, AMissingGlyphIsReportedAndThePdfStillWritten) {
    ScriptedProgress progress;
    const CopybookPdfRun run = writeCopybookPdf(ShadedPages(3, 2), path(), Title, progress);
    EXPECT_TRUE(run.complete());
    EXPECT_TRUE(run.strokeDataMissing);
    EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Pages")), QStringLiteral("3"));
}

TEST_F(CopybookPdf, CancelKeepsTheEarlierFileByteForByte) {
    ScriptedProgress first;
    ASSERT_TRUE(writeCopybookPdf(ShadedPages(2), path(), Title, first).complete());
    const QByteArray earlier = fileContents(path());
    ScriptedProgress cancelling(3);
    const CopybookPdfRun run = writeCopybookPdf(ShadedPages(9), path(), Title, cancelling);
    EXPECT_TRUE(run.cancelled);
    EXPECT_TRUE(run.failure);
    EXPECT_TRUE(run.failure.message.isEmpty());
    EXPECT_EQ(cancelling.done(), 3);
    EXPECT_EQ(fileContents(path()), earlier);
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("字帖.pdf")}); // no temporary file left
}

TEST_F(CopybookPdf, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    // A folder where the file should go, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("busy.pdf")));
    for (const QString& target : {dir.filePath(QStringLiteral("busy.pdf")),
                                  dir.filePath(QStringLiteral("missing/字帖.pdf"))}) {
        SCOPED_TRACE(target.toStdString());
        ScriptedProgress progress;
        const CopybookPdfRun run = writeCopybookPdf(ShadedPages(2), target, Title, progress);
        EXPECT_FALSE(run.complete());
        const QString& failure = run.failure.message;
        EXPECT_EQ(run.failure.kind, WriteResult::Kind::WriteFailed);
        EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(target))) << failure.toStdString();
        // The path, then the system's reason on a line of its own.
        EXPECT_GE(failure.split(QLatin1Char('\n')).size(), 3) << failure.toStdString();
        EXPECT_FALSE(failure.split(QLatin1Char('\n')).last().isEmpty());
    }
}

TEST(PdfPathFor, AddsTheExtensionOnlyWhenMissing) {
    const struct {
        const char* chosen;
        const char* path;
    } cases[] = {{"/tmp/字帖", "/tmp/字帖.pdf"},
                 {"/tmp/字帖.pdf", "/tmp/字帖.pdf"},
                 {"/tmp/字帖.PDF", "/tmp/字帖.PDF"},
                 {"/tmp/a.jpg", "/tmp/a.jpg.pdf"},
                 {"/tmp/v1.0/a", "/tmp/v1.0/a.pdf"}};
    for (const auto& c : cases)
        EXPECT_EQ(pdfPathFor(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.path)) << c.chosen;
}

class PdfExport : public CopybookPdf {
protected:
    ScopedSeams seams;
    QPushButton button;
    QString lastChosen; // the folder the save dialog last returned
};

TEST_F(PdfExport, ProposesTheTitleAddsTheExtensionAndSaysItIsDone) {
    seams.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("字帖")));
    lastChosen = dir.path() + QLatin1Char('/');
    EXPECT_TRUE(
        ExportCopybookPdf(nullptr, lastChosen, ShadedPages(2), Title, {&button}, scripted()));
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
    EXPECT_TRUE(seams.dialogs.questions.isEmpty());
    EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_TRUE(button.isEnabled());
}

// The next dialog opens in the folder of the file chosen, not in the one
// pages were saved into before.
TEST_F(PdfExport, TheNextDialogOpensWhereTheFileWasChosen) {
    QTemporaryDir elsewhere;
    lastChosen = dir.path() + QStringLiteral("/pages/");
    seams.dialogs.fileNames.push_back(elsewhere.filePath(QStringLiteral("字帖.pdf")));
    seams.dialogs.fileNames.push_back(std::nullopt);
    EXPECT_TRUE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(1), Title, {}, scripted()));
    EXPECT_EQ(lastChosen, elsewhere.path() + QLatin1Char('/'));
    EXPECT_FALSE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(1), Title, {}, scripted()));
    EXPECT_EQ(seams.dialogs.suggestedFileNames.value(1),
              QDir(elsewhere.path()).filePath(Title + QStringLiteral(".pdf")));
}

TEST_F(PdfExport, CancelledDialogWritesAndSaysNothing) {
    EXPECT_FALSE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(2), Title, {}, scripted()));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_TRUE(filesInDir().isEmpty());
}

TEST_F(PdfExport, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    ScriptedProgress progress;
    ASSERT_TRUE(writeCopybookPdf(ShadedPages(1), path(), Title, progress).complete());
    const QByteArray earlier = fileContents(path());
    for (const Dialogs::Answer answer : {Dialogs::Answer::Cancel, Dialogs::Answer::Yes}) {
        seams.dialogs.fileNames.push_back(path());
        seams.dialogs.answers.push_back(answer);
        seams.dialogs.messages.clear();
        const bool replaced = answer == Dialogs::Answer::Yes;
        EXPECT_EQ(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(4), Title, {}, scripted()),
                  replaced);
        EXPECT_EQ(pdfInfoField(path(), QStringLiteral("Pages")),
                  replaced ? QStringLiteral("4") : QStringLiteral("1"));
        EXPECT_EQ(seams.dialogs.messages,
                  replaced ? QStringList{QStringLiteral("保存完毕！")} : QStringList());
        if (!replaced) {
            EXPECT_EQ(fileContents(path()), earlier);
        }
    }
    EXPECT_EQ(seams.dialogs.questions.size(), 2);
}

TEST_F(PdfExport, MissingGlyphIsToldOnceThenTheExportIsDone) {
    seams.dialogs.fileNames.push_back(path());
    EXPECT_TRUE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(3, 2), Title, {}, scripted()));
    EXPECT_EQ(seams.dialogs.messages, (QStringList{QStringLiteral("暂时不能读取笔画数据！"),
                                                   QStringLiteral("保存完毕！")}));
}

TEST_F(PdfExport, AFileThatCannotBeOpenedIsToldAndNothingElse) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("busy.pdf")));
    QPushButton other;
    seams.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("busy.pdf")));
    EXPECT_FALSE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(2, 1), Title, {&button, &other},
                                   scripted()));
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains(dir.filePath(QStringLiteral("busy.pdf"))));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(PdfExport, CancelledRunSaysNothingAndKeepsTheEarlierFile) {
    ScriptedProgress progress;
    ASSERT_TRUE(writeCopybookPdf(ShadedPages(1), path(), Title, progress).complete());
    const QByteArray earlier = fileContents(path());
    seams.dialogs.fileNames.push_back(path());
    EXPECT_FALSE(ExportCopybookPdf(nullptr, lastChosen, ShadedPages(9), Title, {}, scripted(2)));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_EQ(fileContents(path()), earlier);
}

} // namespace

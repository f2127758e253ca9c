// SPDX-License-Identifier: MIT
#include "copybook/CopybookOutput.h"

#include "output/PrintPictureSheets.h"
#include "strokes/StrokeGlyph.h"
#include "tests/support/CopybookFakes.h"
#include "tests/support/ScopedSeams.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

QString folderOf(const QTemporaryDir& dir) {
    return QDir::toNativeSeparators(dir.path()) + QDir::separator();
}

TEST(CopybookPageFiles, WritesEveryPageNamedByItsNumber) {
    QTemporaryDir dir;
    ScriptedProgress progress;
    const PageFilesRun run = writeCopybookPageFiles(ShadedPages(5), folderOf(dir), PictureType::Png,
                                                    PictureResolution::Dpi96, progress);
    EXPECT_TRUE(run.complete());
    EXPECT_EQ(run.pagesWritten, 5);
    EXPECT_FALSE(run.strokeDataMissing);
    EXPECT_EQ(progress.done(), 5);
    EXPECT_EQ(progress.total(), 5);
    ASSERT_EQ(run.files.size(), 5);
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(run.files[page - 1], folderOf(dir) + QString::number(page) + ".png");
        const QImage image(run.files[page - 1]);
        ASSERT_EQ(image.size(), QSize(794, 1123));
        EXPECT_EQ(image.pixel(700, 1000), ShadedPages::shade(page).rgb());
    }
}

TEST(CopybookPageFiles, ReportsAMissingGlyphOnceAndStillWritesThePage) {
    QTemporaryDir dir;
    ScriptedProgress progress;
    const PageFilesRun run = writeCopybookPageFiles(
        ShadedPages(3, 2), folderOf(dir), PictureType::Jpg, PictureResolution::Dpi96, progress);
    EXPECT_TRUE(run.complete());
    EXPECT_TRUE(run.strokeDataMissing);
    EXPECT_TRUE(QFileInfo::exists(folderOf(dir) + "2.jpg"));
}

TEST(CopybookPageFiles, StopsAtAPageThatCannotBeWrittenAndNamesIt) {
    QTemporaryDir dir;
    // A folder where page 3's picture should go: no file can replace it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("3.jpg"));
    ScriptedProgress progress;
    const PageFilesRun run = writeCopybookPageFiles(
        ShadedPages(12), folderOf(dir), PictureType::Jpg, PictureResolution::Dpi96, progress);
    EXPECT_FALSE(run.complete());
    EXPECT_EQ(run.pagesWritten, 2);
    EXPECT_TRUE(run.failure.contains(QDir::toNativeSeparators(dir.filePath("3.jpg"))))
        << run.failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("12.jpg")));
}

TEST(CopybookPageFiles, CancelStopsBetweenPages) {
    QTemporaryDir dir;
    ScriptedProgress progress(2);
    const PageFilesRun run = writeCopybookPageFiles(
        ShadedPages(30), folderOf(dir), PictureType::Bmp, PictureResolution::Dpi96, progress);
    EXPECT_TRUE(run.cancelled);
    EXPECT_FALSE(run.complete());
    EXPECT_GE(run.pagesWritten, 2);
    EXPECT_LT(run.pagesWritten, 30);
    // Every page begun was finished: no half-written file is left behind.
    for (int page = 1; page <= run.pagesWritten; ++page)
        EXPECT_FALSE(QImage(run.files[page - 1]).isNull());
    EXPECT_FALSE(QFileInfo::exists(run.files.last()));
}

TEST(CopybookPageFiles, TheEventLoopTurnsWhilePagesAreWritten) {
    QTemporaryDir dir;
    ScriptedProgress progress;
    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    const PageFilesRun run = writeCopybookPageFiles(ShadedPages(3), folderOf(dir), PictureType::Jpg,
                                                    PictureResolution::Dpi300, progress);
    EXPECT_TRUE(run.complete());
    EXPECT_TRUE(timerRan); // the window repaints and "取消" can be clicked meanwhile
}

// Counts how many pages are being drawn at once.
class CountingPages final : public CopybookPages {
public:
    int pageCount() const override { return 12; }
    bool drawPage(QPainter&, int, QSizeF) const override {
        const int now = ++m_drawing;
        int seen = m_most.load();
        while (now > seen && !m_most.compare_exchange_weak(seen, now)) {
        }
        QThread::msleep(20);
        --m_drawing;
        return true;
    }
    int most() const { return m_most; }

private:
    mutable std::atomic<int> m_drawing{0};
    mutable std::atomic<int> m_most{0};
};

TEST(CopybookPageFiles, NoMorePagesAtOnceThanWorkers) {
    QTemporaryDir dir;
    ScriptedProgress progress;
    const CountingPages pages;
    EXPECT_TRUE(writeCopybookPageFiles(pages, folderOf(dir), PictureType::Bmp,
                                       PictureResolution::Dpi96, progress)
                    .complete());
    EXPECT_GE(pages.most(), 1);
    EXPECT_LE(pages.most(), std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
}

struct SaveFixture : testing::Test {
    ScopedSeams seams;
    QTemporaryDir dir;
    QString lastChosen = QStringLiteral("/start/");
};

TEST_F(SaveFixture, SavesIntoTheChosenFolderAndSaysSo) {
    seams.dialogs.folders.push_back(dir.path());
    EXPECT_TRUE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(2),
                                  {PictureType::Jpg, PictureResolution::Dpi96}, scripted()));
    EXPECT_EQ(lastChosen, folderOf(dir));
    EXPECT_EQ(seams.dialogs.messages, QStringList{copybookSavedMessage()});
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("2.jpg")));
}

TEST_F(SaveFixture, CancelledFolderChoiceWritesAndSaysNothing) {
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(2), {}, scripted()));
    EXPECT_EQ(lastChosen, QStringLiteral("/start/"));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(SaveFixture, MissingGlyphIsToldOnceThenTheSaveIsDone) {
    seams.dialogs.folders.push_back(dir.path());
    EXPECT_TRUE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(4, 3),
                                  {PictureType::Png, PictureResolution::Dpi96}, scripted()));
    EXPECT_EQ(seams.dialogs.messages, (QStringList{noStrokeDataMessage(), copybookSavedMessage()}));
}

TEST_F(SaveFixture, FailedPageIsReportedInsteadOfDone) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("1.png"));
    seams.dialogs.folders.push_back(dir.path());
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(2),
                                   {PictureType::Png, PictureResolution::Dpi96}, scripted()));
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(
        seams.dialogs.messages[0].contains(QDir::toNativeSeparators(dir.filePath("1.png"))));
    EXPECT_NE(seams.dialogs.messages[0], copybookSavedMessage());
}

TEST_F(SaveFixture, CancelledRunSaysNothing) {
    seams.dialogs.folders.push_back(dir.path());
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(20),
                                   {PictureType::Bmp, PictureResolution::Dpi96}, scripted(1)));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

// A folder that holds a 4-page copybook saved earlier, and files that are not its pages.
struct EarlierCopybookFixture : SaveFixture {
    void SetUp() override {
        for (const char* name :
             {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "01.jpg", "5.png", "notes.txt"}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        seams.dialogs.folders.push_back(dir.path());
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(EarlierCopybookFixture, AsksOnceNamingTheOldPagesAndWithTheYesLeavesExactlyTheNewOnes) {
    seams.dialogs.answers.push_back(Dialogs::Answer::Yes);
    EXPECT_TRUE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(1),
                                  {PictureType::Jpg, PictureResolution::Dpi96}, scripted()));
    ASSERT_EQ(seams.dialogs.questions.size(), 1);
    const QString& question = seams.dialogs.questions[0];
    EXPECT_TRUE(question.contains(QStringLiteral("已有 4 个"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("覆盖其中 1 个"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("2.jpg – 4.jpg"))) << question.toStdString();
    // Only the other names stay beside the new page.
    EXPECT_EQ(files(), (QStringList{"01.jpg", "1.jpg", "5.png", "notes.txt"}));
    EXPECT_GT(QFileInfo(dir.filePath("1.jpg")).size(), 3);
    EXPECT_EQ(seams.dialogs.messages, QStringList{copybookSavedMessage()});
}

TEST_F(EarlierCopybookFixture, DeclinedItChangesNothing) {
    seams.dialogs.answers.push_back(Dialogs::Answer::No);
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(6),
                                   {PictureType::Jpg, PictureResolution::Dpi96}, scripted()));
    EXPECT_EQ(seams.dialogs.questions.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_EQ(files(),
              (QStringList{"01.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.png", "notes.txt"}));
    EXPECT_EQ(QFileInfo(dir.filePath("1.jpg")).size(), 3);
}

TEST_F(EarlierCopybookFixture, PagesOfAnotherPictureTypeAreNoConcernAndNotRemoved) {
    EXPECT_TRUE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(2),
                                  {PictureType::Bmp, PictureResolution::Dpi96}, scripted()));
    EXPECT_TRUE(seams.dialogs.questions.isEmpty());
    EXPECT_EQ(files(), (QStringList{"01.jpg", "1.bmp", "1.jpg", "2.bmp", "2.jpg", "3.jpg", "4.jpg",
                                    "5.png", "notes.txt"}));
}

TEST_F(EarlierCopybookFixture, ALongerCopybookReplacesTheShorterWithoutRemovingAnything) {
    EXPECT_TRUE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(5),
                                  {PictureType::Jpg, PictureResolution::Dpi96}, scripted()));
    ASSERT_EQ(seams.dialogs.questions.size(), 1);
    EXPECT_FALSE(seams.dialogs.questions[0].contains(QStringLiteral("删除")));
    EXPECT_EQ(files(), (QStringList{"01.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "5.png",
                                    "notes.txt"}));
}

TEST(FitCentred, KeepsProportionsAndCentres) {
    const QRectF sheet(0, 0, 2100, 2970);
    EXPECT_EQ(fitCentred({794, 1123}, sheet).center(), sheet.center());
    const QRectF wide = fitCentred({200, 100}, sheet);
    EXPECT_DOUBLE_EQ(wide.width(), 2100);
    EXPECT_DOUBLE_EQ(wide.height(), 1050);
    EXPECT_DOUBLE_EQ(wide.top(), (2970 - 1050) / 2.0);
}

// Printing with the print dialog answered by a PDF printer.
struct PrintFixture : testing::Test {
    ScopedSeams seams;
    QTemporaryDir temp;
    QTemporaryDir out;
    QPushButton printButton;
    QWidget saveGroup;
    QString pdf = out.filePath("printed.pdf");
    QStringList printPageFiles{QStringLiteral("stale")};
    bool disabledWhileAsked = false;

    CopybookPrintJob job(PictureType type = PictureType::Jpg) {
        CopybookPrintJob job;
        job.printButton = &printButton;
        job.saveGroup = &saveGroup;
        job.format = {type, PictureResolution::Dpi96};
        job.title = QStringLiteral("语文汉字字帖");
        job.tempPicDir = folderOf(temp);
        return job;
    }

    void answerWithPdf() {
        seams.dialogs.printAnswers.push_back(true);
        seams.dialogs.preparePrinter = [this](QPrinter& printer) {
            disabledWhileAsked = !printButton.isEnabled() && !saveGroup.isEnabled();
            EXPECT_EQ(printer.docName(), QStringLiteral("语文汉字字帖"));
            EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
            EXPECT_TRUE(printer.fullPage());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
    }

    static QString tool(const char* name) { return QStandardPaths::findExecutable(name); }

    static QString pdfInfo(const QString& pdf) {
        QProcess info;
        info.start(tool("pdfinfo"), {pdf});
        info.waitForFinished();
        return QString::fromUtf8(info.readAllStandardOutput());
    }

    // Page `page` of the PDF as a picture of `width` pixels.
    QImage rasterise(int page, int width) const {
        const QString stem = out.filePath(QStringLiteral("sheet%1").arg(page));
        QProcess::execute(tool("pdftoppm"),
                          {"-png", "-singlefile", "-f", QString::number(page), "-l",
                           QString::number(page), "-scale-to-x", QString::number(width),
                           "-scale-to-y", "-1", pdf, stem});
        return QImage(stem + ".png");
    }
};

TEST_F(PrintFixture, PrintsOneA4SheetPerPagePicture) {
    if (tool("pdfinfo").isEmpty() || tool("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    answerWithPdf();
    const ShadedPages pages(7);
    EXPECT_TRUE(PrintCopybookPages(nullptr, job(), pages, printPageFiles, scripted()));
    EXPECT_TRUE(disabledWhileAsked);
    EXPECT_TRUE(printButton.isEnabled());
    EXPECT_TRUE(saveGroup.isEnabled());
    ASSERT_EQ(printPageFiles.size(), 7);
    EXPECT_EQ(printPageFiles.first(), folderOf(temp) + "1.jpg");
    EXPECT_EQ(printPageFiles.last(), folderOf(temp) + "7.jpg");

    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+7\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("语文汉字字帖"))) << info.toStdString();
    // Each sheet shows its own page picture, whole and the right way up.
    for (int page : {1, 4, 7}) {
        SCOPED_TRACE(page);
        const QImage sheet = rasterise(page, 397);
        const QImage picture =
            QImage(printPageFiles[page - 1])
                .scaled(sheet.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(sheet.isNull());
        for (const QPoint at :
             {QPoint(50, 50), QPoint(300, 100), QPoint(100, 400), QPoint(300, 500)}) {
            const QColor want = picture.pixelColor(at);
            const QColor got = sheet.pixelColor(at);
            EXPECT_NEAR(got.value(), want.value(), 8) << at.x() << "," << at.y();
        }
    }
}

TEST_F(PrintFixture, PrintsPagePicturesOf600Dpi) {
    if (tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    answerWithPdf();
    CopybookPrintJob big = job(PictureType::Png);
    big.format.resolution = PictureResolution::Dpi600;
    EXPECT_TRUE(PrintCopybookPages(nullptr, big, ShadedPages(1), printPageFiles, scripted()));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()) << seams.dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QRegularExpression("Pages:\\s+1\\b")));
}

TEST_F(PrintFixture, CancelledDialogPrintsNothingAndEnablesTheControlsAgain) {
    seams.dialogs.printAnswers.push_back(false);
    EXPECT_FALSE(PrintCopybookPages(nullptr, job(), ShadedPages(2), printPageFiles, scripted()));
    EXPECT_EQ(seams.dialogs.printCalls, 1);
    EXPECT_TRUE(printButton.isEnabled());
    EXPECT_TRUE(saveGroup.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintFixture, PageThatCannotBeWrittenStopsTheRunBeforeTheDialog) {
    ASSERT_TRUE(QDir(temp.path()).mkdir("2.png"));
    answerWithPdf();
    EXPECT_FALSE(PrintCopybookPages(nullptr, job(PictureType::Png), ShadedPages(3), printPageFiles,
                                    scripted()));
    EXPECT_EQ(seams.dialogs.printCalls, 0);
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains("2.png"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(printButton.isEnabled());
}

TEST_F(PrintFixture, CancelledRenderingPrintsNothing) {
    answerWithPdf();
    EXPECT_FALSE(PrintCopybookPages(nullptr, job(), ShadedPages(20), printPageFiles, scripted(1)));
    EXPECT_EQ(seams.dialogs.printCalls, 0);
    EXPECT_TRUE(printButton.isEnabled());
}

} // namespace

namespace {

TEST_F(PrintFixture, WithoutAPageFolderTheUserIsToldWhyAndNothingIsDrawn) {
    answerWithPdf();
    CopybookPrintJob noFolder = job();
    noFolder.tempPicDir.clear();
    noFolder.tempPicDirProblem = QStringLiteral("无法创建临时文件夹");
    EXPECT_FALSE(PrintCopybookPages(nullptr, noFolder, ShadedPages(2), printPageFiles, scripted()));
    EXPECT_EQ(seams.dialogs.messages, QStringList{noFolder.tempPicDirProblem});
    EXPECT_EQ(seams.dialogs.printCalls, 0);
    EXPECT_TRUE(printPageFiles.isEmpty());
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
    EXPECT_TRUE(printButton.isEnabled());
}

} // namespace

// SPDX-License-Identifier: MIT
#include "commands/CopybookOutput.h"

#include "commands/PrintPictureSheets.h"
#include "strokes/StrokeGlyph.h"
#include "tests/support/CopybookFakes.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/ScopedThreadCount.h"
#include "tests/support/TinyFileSystem.h"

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

// On one worker and on more than the pages: however many pages were in
// flight when page 3 failed, the folder holds pages 1 and 2 and nothing after.
class CopybookPageFilesOnThreads : public testing::TestWithParam<int> {};

TEST_P(CopybookPageFilesOnThreads, StopsAtAPageThatCannotBeWrittenAndLeavesNoHole) {
    const ScopedThreadCount threads(GetParam());
    QTemporaryDir dir;
    // A folder where page 3's picture should go: no file can replace it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("3.jpg"));
    ScriptedProgress progress;
    const PageFilesRun run = writeCopybookPageFiles(
        ShadedPages(12), folderOf(dir), PictureType::Jpg, PictureResolution::Dpi96, progress);
    EXPECT_FALSE(run.complete());
    EXPECT_EQ(run.pagesWritten, 2);
    EXPECT_EQ(run.failure.kind, WriteResult::Kind::WriteFailed);
    EXPECT_TRUE(run.failure.message.contains(QDir::toNativeSeparators(dir.filePath("3.jpg"))))
        << run.failure.message.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"1.jpg", "2.jpg", "3.jpg"}));
    EXPECT_TRUE(QFileInfo(dir.filePath("3.jpg")).isDir());
    for (const char* page : {"1.jpg", "2.jpg"})
        EXPECT_FALSE(QImage(dir.filePath(page)).isNull()) << page;
}

INSTANTIATE_TEST_SUITE_P(Workers, CopybookPageFilesOnThreads, testing::Values(1, 64));

TEST(CopybookPageFiles, CancelStopsBetweenPages) {
    QTemporaryDir dir;
    ScriptedProgress progress(2);
    const int total = pagesBeyondWhatIsInFlight(PictureType::Jpg, PictureResolution::Dpi96);
    const PageFilesRun run = writeCopybookPageFiles(
        ShadedPages(total), folderOf(dir), PictureType::Jpg, PictureResolution::Dpi96, progress);
    EXPECT_TRUE(run.cancelled);
    EXPECT_FALSE(run.complete());
    EXPECT_GE(run.pagesWritten, 2);
    EXPECT_LE(run.pagesWritten,
              2 + maxPageFilesInFlight(PictureType::Jpg, PictureResolution::Dpi96));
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
    explicit CountingPages(int count = 12) : m_count(count) {}
    int pageCount() const override { return m_count; }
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
    int m_count;
    mutable std::atomic<int> m_drawing{0};
    mutable std::atomic<int> m_most{0};
};

TEST(CopybookPageFiles, NoMorePagesAtOnceThanWorkers) {
    const ScopedThreadCount threads(4);
    QTemporaryDir dir;
    ScriptedProgress progress;
    const CountingPages pages;
    EXPECT_TRUE(writeCopybookPageFiles(pages, folderOf(dir), PictureType::Bmp,
                                       PictureResolution::Dpi96, progress)
                    .complete());
    EXPECT_GE(pages.most(), 1);
    EXPECT_LE(pages.most(), 4);
}

// A 600-dpi page is 139 MB of pixels: however many workers there are, one
// is drawn at a time, so memory does not grow with the core count.
TEST(CopybookPageFiles, LargePagesAreDrawnOneAtATime) {
    const ScopedThreadCount threads(64);
    QTemporaryDir dir;
    ScriptedProgress progress;
    const CountingPages pages(3);
    EXPECT_TRUE(writeCopybookPageFiles(pages, folderOf(dir), PictureType::Jpg,
                                       PictureResolution::Dpi600, progress)
                    .complete());
    EXPECT_EQ(pages.most(), 1);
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
    const int total = pagesBeyondWhatIsInFlight(PictureType::Jpg, PictureResolution::Dpi96);
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(total),
                                   {PictureType::Jpg, PictureResolution::Dpi96}, scripted(1)));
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
    QList<QImage> picturesWhenAsked; // the page pictures, read while the dialog is open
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
            for (const QString& file : printPageFiles)
                picturesWhenAsked << QImage(file);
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
    ASSERT_EQ(picturesWhenAsked.size(), 7);
    // The pages of the run went into a folder of its own, gone when it ended.
    const QString runFolder = QFileInfo(printPageFiles.first()).path();
    EXPECT_EQ(QFileInfo(runFolder).path(), temp.path());
    EXPECT_EQ(printPageFiles.last(), runFolder + "/7.jpg");
    EXPECT_TRUE(QDir(temp.path()).isEmpty());

    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+7\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("语文汉字字帖"))) << info.toStdString();
    // Each sheet shows its own page picture, whole and the right way up.
    for (int page : {1, 4, 7}) {
        SCOPED_TRACE(page);
        const QImage sheet = rasterise(page, 397);
        const QImage picture = picturesWhenAsked[page - 1].scaled(
            sheet.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(sheet.isNull());
        for (const QPoint at :
             {QPoint(50, 50), QPoint(300, 100), QPoint(100, 400), QPoint(300, 500)}) {
            const QColor want = picture.pixelColor(at);
            const QColor got = sheet.pixelColor(at);
            EXPECT_NEAR(got.value(), want.value(), 8) << at.x() << "," << at.y();
        }
    }
}

// Pages of one colour each.
class SolidPages final : public CopybookPages {
public:
    SolidPages(int count, QColor colour) : m_count(count), m_colour(colour) {}
    int pageCount() const override { return m_count; }
    bool drawPage(QPainter& painter, int, QSizeF points) const override {
        painter.fillRect(QRectF(QPointF(), points), m_colour);
        return true;
    }

private:
    int m_count;
    QColor m_colour;
};

TEST_F(PrintFixture, TwoRunsAtOnceEachPrintTheirOwnPages) {
    if (tool("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // Window A's print dialog is open while window B renders and prints.
    const QString pdfOfB = out.filePath("b.pdf");
    QStringList filesOfB;
    bool printedB = false;
    int dialogsOpened = 0;
    seams.dialogs.printAnswers = {true, true};
    seams.dialogs.preparePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (dialogsOpened++ > 0) {
            printer.setOutputFileName(pdfOfB);
            return;
        }
        printer.setOutputFileName(pdf);
        printedB =
            PrintCopybookPages(nullptr, job(), SolidPages(3, Qt::white), filesOfB, scripted());
    };
    EXPECT_TRUE(
        PrintCopybookPages(nullptr, job(), SolidPages(2, Qt::black), printPageFiles, scripted()));
    EXPECT_TRUE(printedB);
    EXPECT_NE(QFileInfo(printPageFiles.first()).path(), QFileInfo(filesOfB.first()).path());
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
    // A's sheets are black, B's white, whatever B wrote meanwhile.
    for (int page : {1, 2})
        EXPECT_LT(rasterise(page, 100).pixelColor(50, 70).value(), 16) << page;
    const QImage pageOfB = rasterisedPdfPage(pdfOfB, 1, 20);
    ASSERT_FALSE(pageOfB.isNull());
    EXPECT_GT(pageOfB.pixelColor(pageOfB.rect().center()).value(), 240);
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
    TinyFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.mountError().toStdString();
    ASSERT_TRUE(disk.fillLeaving(2048));
    answerWithPdf();
    CopybookPrintJob onFullDisk = job(PictureType::Png);
    onFullDisk.tempPicDir = disk.path() + QLatin1Char('/');
    EXPECT_FALSE(
        PrintCopybookPages(nullptr, onFullDisk, ShadedPages(3), printPageFiles, scripted()));
    EXPECT_EQ(seams.dialogs.printCalls, 0);
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains("1.png"))
        << seams.dialogs.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(printButton.isEnabled());
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"filler"}); // the run's folder is gone
}

TEST_F(PrintFixture, ARunFolderThatCannotBeMadeIsReportedAndNothingIsDrawn) {
    answerWithPdf();
    CopybookPrintJob noRoom = job();
    noRoom.tempPicDir = QStringLiteral("/proc/"); // takes no new folders, even from root
    EXPECT_FALSE(PrintCopybookPages(nullptr, noRoom, ShadedPages(2), printPageFiles, scripted()));
    EXPECT_EQ(seams.dialogs.printCalls, 0);
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains("/proc"))
        << seams.dialogs.messages[0].toStdString();
    EXPECT_TRUE(printButton.isEnabled());
}

TEST_F(PrintFixture, CancelledRenderingPrintsNothing) {
    answerWithPdf();
    const int total = pagesBeyondWhatIsInFlight(PictureType::Jpg, PictureResolution::Dpi96);
    EXPECT_FALSE(
        PrintCopybookPages(nullptr, job(), ShadedPages(total), printPageFiles, scripted(1)));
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

// On a scaled screen the preview has more device pixels to each of its own:
// the same page, drawn at the finer resolution. Page 1's black quarter ends
// half-way across and down at either ratio.
TEST(CopybookPreview, DrawsTheSamePageAtTheScreensDevicePixelRatio) {
    const ShadedPages pages(1);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        QImage preview(QSize(794, 1123) * ratio, QImage::Format_ARGB32_Premultiplied);
        preview.setDevicePixelRatio(ratio);
        preview.fill(Qt::white);
        ASSERT_TRUE(DrawCopybookPreview(preview, pages, 1, 0.75, 96.0 / 72));
        const int halfWidth = qRound(397 * ratio);
        const int halfHeight = qRound(561.5 * ratio);
        EXPECT_EQ(preview.pixel(halfWidth - 3, halfHeight - 3), qRgb(0, 0, 0)) << ratio;
        EXPECT_EQ(preview.pixel(halfWidth + 3, 10), ShadedPages::shade(1).rgb()) << ratio;
        EXPECT_EQ(preview.pixel(10, halfHeight + 3), ShadedPages::shade(1).rgb()) << ratio;
        EXPECT_EQ(preview.pixel(preview.width() - 2, preview.height() - 2),
                  ShadedPages::shade(1).rgb())
            << ratio; // the whole page, no more
    }
}

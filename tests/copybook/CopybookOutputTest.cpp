// SPDX-License-Identifier: MIT
#include "commands/CopybookOutput.h"

#include "commands/CopybookPrintRun.h"
#include "strokes/StrokeGlyph.h"
#include "tests/support/CopybookFakes.h"
#include "tests/support/FileContents.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/ScopedThreadCount.h"
#include "tests/support/TinyFileSystem.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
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

TEST_F(SaveFixture, ACancelledSaveKeepsThePagesOfTheLongerCopybookBeyondItsLastPage) {
    const int total = pagesBeyondWhatIsInFlight(PictureType::Jpg, PictureResolution::Dpi96);
    for (int page = 1; page <= total + 2; ++page) {
        QFile file(dir.filePath(QStringLiteral("%1.jpg").arg(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    seams.dialogs.folders.push_back(dir.path());
    seams.dialogs.answers.push_back(Dialogs::Answer::Yes);
    EXPECT_FALSE(SaveCopybookPages(nullptr, lastChosen, ShadedPages(total),
                                   {PictureType::Jpg, PictureResolution::Dpi96}, scripted(1)));
    EXPECT_EQ(seams.dialogs.questions.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_GT(QFileInfo(dir.filePath("1.jpg")).size(), 3); // the new copybook was begun
    // The older copybook's last two pages go only with a complete new one.
    for (const int page : {total + 1, total + 2})
        EXPECT_EQ(fileContents(dir.filePath(QStringLiteral("%1.jpg").arg(page))), QByteArray("old"))
            << page;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), total + 2);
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

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdfimages").isEmpty();
}

// Printing with the print dialog answered by a PDF printer.
struct PrintFixture : testing::Test {
    ScopedSeams seams;
    QTemporaryDir out;
    QPushButton printButton;
    QWidget saveGroup;
    QString pdf = out.filePath("printed.pdf");

    CopybookPrintJob job() {
        CopybookPrintJob job;
        job.controls = {&printButton, &saveGroup};
        job.title = QStringLiteral("语文汉字字帖");
        return job;
    }

    // The user picks a PDF file as the printer, and `choose` sets the
    // range, copies and collation as in the dialog.
    void answerWithPdf(const std::function<void(QPrinter&)>& choose = {}) {
        seams.dialogs.printAnswers.push_back(true);
        seams.dialogs.preparePrinter = [this, choose](QPrinter& printer) {
            EXPECT_EQ(printer.docName(), QStringLiteral("语文汉字字帖"));
            EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
            EXPECT_TRUE(printer.fullPage());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            if (choose)
                choose(printer);
        };
    }

    // Starts the print and lets the run go to its end; false when no run started.
    bool print(const std::shared_ptr<const CopybookPages>& pages,
               const MakePageProgress& progress = scripted(), bool* printed = nullptr) {
        CopybookPrintRun* run = PrintCopybookPages(nullptr, job(), pages, progress);
        if (!run)
            return false;
        // The run goes on after the dialog, page by page, with the controls locked.
        EXPECT_FALSE(printButton.isEnabled());
        EXPECT_FALSE(saveGroup.isEnabled());
        QSignalSpy finished(run, &CopybookPrintRun::finished);
        EXPECT_TRUE(finished.wait(120000));
        if (printed && !finished.isEmpty())
            *printed = finished.first().first().toBool();
        EXPECT_TRUE(printButton.isEnabled());
        EXPECT_TRUE(saveGroup.isEnabled());
        return true;
    }

    // The grey of each sheet of the PDF, read at a spot outside the black quarter.
    QList<int> sheetShades() const {
        QList<int> shades;
        const int sheets = pdfInfoField(pdf, QStringLiteral("Pages")).toInt();
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const QImage picture = rasterisedPdfPage(pdf, sheet, 10);
            shades << (picture.isNull()
                           ? -1
                           : picture.pixelColor(picture.width() * 3 / 4, picture.height() * 3 / 4)
                                 .value());
        }
        return shades;
    }

    static QList<int> shadesOf(const QList<int>& pages) {
        QList<int> shades;
        for (int page : pages)
            shades << ShadedPages::shade(page).value();
        return shades;
    }
};

TEST_F(PrintFixture, PrintsOnlyThePagesOfTheChosenRangeInVectorForm) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    answerWithPdf([](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    });
    bool printed = false;
    ASSERT_TRUE(print(std::make_shared<ShadedPages>(7), scripted(), &printed));
    EXPECT_TRUE(printed);
    EXPECT_EQ(seams.dialogs.printPageCounts, QList<int>{7}); // the dialog offers pages 1 … 7
    EXPECT_EQ(seams.dialogs.messages, QStringList{printedMessage(2)});
    EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("A4")), true);
    EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("语文汉字字帖"));
    EXPECT_EQ(sheetShades(), shadesOf({2, 3}));
    EXPECT_EQ(pdfImages(pdf), QStringList{}); // drawn, not pasted as pictures
    // Page 2 whole and the right way up: its black quarter ends half-way.
    const QImage sheet = rasterisedPdfPage(pdf, 1, 72);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_LT(sheet.pixelColor(290, 410).value(), 16);
    EXPECT_EQ(sheet.pixelColor(305, 410).value(), ShadedPages::shade(2).value());
    EXPECT_EQ(sheet.pixelColor(290, 430).value(), ShadedPages::shade(2).value());
}

struct CopiesCase {
    const char* name;
    int copies;
    bool collate;
    QList<int> pages;
};

class PrintCopies : public PrintFixture, public testing::WithParamInterface<CopiesCase> {};

TEST_P(PrintCopies, PrintsEveryCopyInTheAskedOrder) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    answerWithPdf([](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(GetParam().copies);
        printer.setCollateCopies(GetParam().collate);
    });
    ASSERT_TRUE(print(std::make_shared<ShadedPages>(4)));
    EXPECT_EQ(sheetShades(), shadesOf(GetParam().pages));
}

INSTANTIATE_TEST_SUITE_P(Copies, PrintCopies,
                         testing::Values(CopiesCase{"Collated", 2, true, {2, 3, 2, 3}},
                                         CopiesCase{"Uncollated", 2, false, {2, 2, 3, 3}}),
                         [](const testing::TestParamInfo<CopiesCase>& tested) {
                             return tested.param.name;
                         });

TEST_F(PrintFixture, CancelledDialogPrintsNothing) {
    seams.dialogs.printAnswers.push_back(false);
    EXPECT_FALSE(print(std::make_shared<ShadedPages>(2)));
    EXPECT_EQ(seams.dialogs.printCalls, 1);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_TRUE(printButton.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintFixture, CancelStopsBetweenSheetsWithoutAMessage) {
    answerWithPdf();
    auto progress = std::make_shared<ScriptedProgress>(2);
    bool printed = true;
    ASSERT_TRUE(print(
        std::make_shared<ShadedPages>(20),
        [progress](QWidget*) { return std::make_unique<SharedProgress>(progress); }, &printed));
    EXPECT_FALSE(printed);
    EXPECT_EQ(progress->done(), 2);
    EXPECT_EQ(progress->total(), 20);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(PrintFixture, AMissingGlyphIsToldOnceBeforeTheEnd) {
    answerWithPdf();
    ASSERT_TRUE(print(std::make_shared<ShadedPages>(3, 2)));
    EXPECT_EQ(seams.dialogs.messages, (QStringList{noStrokeDataMessage(), printedMessage(3)}));
}

TEST_F(PrintFixture, ARangeBeyondTheCopybookIsToldAndNothingPrinted) {
    answerWithPdf([](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(6, 8);
    });
    bool printed = true;
    ASSERT_TRUE(print(std::make_shared<ShadedPages>(4), scripted(), &printed));
    EXPECT_FALSE(printed);
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintFixture, AWindowClosedDuringTheRunEndsIt) {
    answerWithPdf();
    auto window = std::make_unique<QWidget>();
    QPointer<CopybookPrintRun> run =
        PrintCopybookPages(window.get(), job(), std::make_shared<ShadedPages>(30), scripted());
    ASSERT_TRUE(run);
    window.reset();
    EXPECT_FALSE(run); // went with its window, before printing a page
    EXPECT_TRUE(printButton.isEnabled());
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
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

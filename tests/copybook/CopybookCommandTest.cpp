// SPDX-License-Identifier: MIT
// momiao-copybook run as a process without a display: the PDF and the page
// pictures it writes, and its exit status.
#include "tests/support/FileContents.h"
#include "tests/support/HeadlessProcess.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TinyFileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

HeadlessRun runCopybook(const QStringList& arguments) {
    return runHeadless(QStringLiteral(MOMIAO_COPYBOOK_PATH), arguments);
}

class CopybookCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath(QStringLiteral("字帖.pdf")); }
};

TEST_F(CopybookCommand, TheDefaultPdfIsSevenA4PagesWithoutFontFilesUnderOneMegabyte) {
    const HeadlessRun run = runCopybook({QStringLiteral("--out"), pdf()});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("7"));
    // Titled with the text's first characters, dated, exactly A4.
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Title")),
              QStringLiteral("让我们荡起双桨小船儿推开波浪海面倒映着美…"));
    EXPECT_FALSE(pdfInfoField(pdf(), QStringLiteral("CreationDate")).isEmpty());
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Page size")),
              QStringLiteral("595.276 x 841.89 pts (A4)"));
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Creator")),
              QStringLiteral("墨苗汉字笔顺学习软件"));
    EXPECT_TRUE(pdfInfoField(pdf(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(pdfFontsBesidesTextLayers(pdf()), QStringList());
    EXPECT_LT(QFileInfo(pdf()).size(), 1024 * 1024);
}

// Standard error here is a pipe: a bar only with --progress, and none with --quiet.
TEST_F(CopybookCommand, ShowsItsProgressOnAPipeOnlyWhenAskedFor) {
    const HeadlessRun shown =
        runCopybook({QStringLiteral("--progress"), QStringLiteral("--out"), pdf()});
    ASSERT_EQ(shown.exitCode, 0) << shown.standardError.toStdString();
    EXPECT_TRUE(shown.standardError.startsWith(QLatin1Char('\r')))
        << shown.standardError.toStdString();
    EXPECT_TRUE(shown.standardError.endsWith(QStringLiteral("]  7/7 pages\n")) ||
                shown.standardError.contains(QStringLiteral("7/7 pages  ")))
        << shown.standardError.toStdString();
    EXPECT_TRUE(shown.standardError.endsWith(QLatin1Char('\n')));
    const HeadlessRun quiet = runCopybook(
        {QStringLiteral("--progress"), QStringLiteral("--quiet"), QStringLiteral("--out"), pdf()});
    ASSERT_EQ(quiet.exitCode, 0);
    EXPECT_TRUE(quiet.standardError.isEmpty()) << quiet.standardError.toStdString();
}

// A PDF page rasterised at 300 dpi is the 300-dpi page picture of the same
// page, up to the edges that each rasteriser smooths in its own way. Page 2
// of each: drawn after the PDF's first page break.
TEST_F(CopybookCommand, APdfPageAt300DpiMatchesThePagePicture) {
    const struct {
        const char* name;
        QStringList options;
    } cases[] = {{"chinese", {"永远的春天来"}},
                 {"chinese mi dashed, no model, two-sided",
                  {"--grid", "mi", "--line-style", "dashed", "--no-model", "--two-sided", "--color",
                   "#2040c0", "永远的春天来"}},
                 {"letters", {"--kind", "letters", "AaBbCc"}},
                 {"digits", {"--kind", "digits", "123456"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_EQ(runCopybook(c.options + QStringList{"--out", folder, "--type", "png"}).exitCode,
                  0);
        ASSERT_EQ(runCopybook(c.options + QStringList{"--out", pdf()}).exitCode, 0);
        ASSERT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("2"));
        const QImage picture(QDir(folder).filePath(QStringLiteral("2.png")));
        ASSERT_EQ(picture.size(), QSize(2480, 3508));
        // A4 (595.276 × 841.890 points) is a little wider than the picture
        // (595.2 points) and a little shorter (841.92), which pdftoppm rounds
        // to a column more and the same rows.
        const QImage sheet = rasterisedPdfPage(pdf(), 2, 300);
        ASSERT_EQ(sheet.size(), QSize(2481, 3508));
        const QImage rasterised = sheet.copy(QRect(QPoint(), picture.size()));
        // The two rasterisers start the dashes of a digit cell's centre lines
        // a little apart where the cells fall between pixels.
        EXPECT_LT(shareOfDifferingBlocks(picture, rasterised, 4, 40), 0.0025);
        // What the comparison tells apart: the page moved by a point, or no page.
        QImage white(picture.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage moved = picture.copy(QRect(QPoint(-4, -4), picture.size()));
        EXPECT_GT(shareOfDifferingBlocks(picture, moved, 4, 40), 0.005);
        EXPECT_GT(shareOfDifferingBlocks(picture, white, 4, 40), 0.01);
    }
}

TEST_F(CopybookCommand, EachKindGetsItsTitleAndPageCount) {
    const struct {
        const char* kind;
        const char* title;
        int pages;
    } cases[] = {{"chinese", "让我们荡起双桨小船儿推开波浪海面倒映着美…", 7},
                 {"letters", "AaBbCcDdEeFfGgHhIiJj…", 11},
                 {"digits", "0123456789", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const HeadlessRun run = runCopybook({"--kind", c.kind, "--out", pdf()});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Title")), QString::fromUtf8(c.title));
        EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QString::number(c.pages));
        EXPECT_EQ(pdfFontsBesidesTextLayers(pdf()), QStringList());
    }
}

TEST_F(CopybookCommand, PagePicturesAreNamedByPageInTheChosenTypeAndResolution) {
    const struct {
        const char* type;
        const char* dpi;
        const char* format;
        QSize size;
    } cases[] = {{"jpg", "300", "jpeg", {2480, 3508}},
                 {"bmp", "96", "bmp", {794, 1123}},
                 {"png", "96", "png", {794, 1123}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString folder = dir.filePath(QStringLiteral("made/") + c.type);
        const HeadlessRun run =
            runCopybook({"--kind", "digits", "--out", folder, "--type", c.type, "--dpi", c.dpi});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
        for (int page = 1; page <= 2; ++page) {
            QImageReader reader(
                QDir(folder).filePath(QStringLiteral("%1.%2").arg(page).arg(c.type)));
            EXPECT_EQ(reader.format(), c.format);
            EXPECT_EQ(reader.size(), c.size);
        }
    }
}

TEST_F(CopybookCommand, GlyphsTooLargeForA4AreMadeToFitAndTheUserIsTold) {
    for (const char* kind : {"chinese", "letters", "digits"}) {
        SCOPED_TRACE(kind);
        const HeadlessRun small =
            runCopybook({"--kind", kind, "--screen-dpi", "72", "--out", pdf()});
        EXPECT_EQ(small.exitCode, 0);
        EXPECT_TRUE(small.standardError.contains(QStringLiteral("would not fit on A4")))
            << small.standardError.toStdString();
        const HeadlessRun usual = runCopybook({"--kind", kind, "--out", pdf()});
        EXPECT_EQ(usual.exitCode, 0);
        EXPECT_EQ(usual.standardError, QString());
    }
}

TEST_F(CopybookCommand, BadOptionsExitWithTwoAndWriteNothing) {
    for (const QStringList& arguments :
         {QStringList{"--kind", "poems"}, QStringList{"--rows", "0"},
          QStringList{"--kind", "letters", "--pinyin"}, QStringList{"--type", "png"},
          QStringList{"--kind", "digits", "12a"}, QStringList{"--frobnicate"},
          QStringList{"--force"}, QStringList{QStringLiteral("，。！ abc")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const HeadlessRun run = runCopybook(arguments + QStringList{"--out", pdf()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.standardError.contains("Try 'momiao-copybook --help'"));
        EXPECT_FALSE(QFileInfo::exists(pdf()));
    }
    const HeadlessRun help = runCopybook({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.standardOutput.contains("--out FILE.pdf"));
}

TEST_F(CopybookCommand, PagesOfAnEarlierRunAreNamedAndKeptUnlessForced) {
    const QString folder = dir.filePath(QStringLiteral("pages"));
    ASSERT_EQ(runCopybook({"--kind", "digits", "--rows", "6", "--out", folder}).exitCode, 0);
    ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    const QByteArray earlierPage = fileContents(QDir(folder).filePath("1.jpg"));

    const HeadlessRun refused = runCopybook({"--kind", "digits", "--out", folder});
    EXPECT_EQ(refused.exitCode, 1);
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        EXPECT_TRUE(refused.standardError.contains(QDir(folder).filePath(name)))
            << refused.standardError.toStdString();
    EXPECT_EQ(fileContents(QDir(folder).filePath("1.jpg")), earlierPage);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);

    const HeadlessRun forced = runCopybook({"--kind", "digits", "--out", folder, "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.standardError.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"1.jpg", "2.jpg"}));
    EXPECT_NE(fileContents(QDir(folder).filePath("1.jpg")), earlierPage);
}

TEST_F(CopybookCommand, PunctuationTakesNoBlock) {
    // 15 characters of one row each fill one page exactly; the marks would
    // have made a second page and their missing glyphs a report.
    const HeadlessRun run =
        runCopybook({"--rows", "1", "--out", pdf(),
                     QStringLiteral("一二三四五，六七八九十。\n甲乙丙丁戊！“”")});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(CopybookCommand, AFileThatCannotBeWrittenExitsWithOneNamingIt) {
    // A plain file where a folder should be.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& out : {blocker + QStringLiteral("/字帖.pdf"), blocker + "/pages"}) {
        SCOPED_TRACE(out.toStdString());
        const HeadlessRun run = runCopybook({"--kind", "digits", "--out", out});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.standardError.contains(out)) << run.standardError.toStdString();
    }
}

TEST(CopybookCommandOnAFullDisk, KeepsTheEarlierPdfByteForByteAndSaysWhy) {
    TinyFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.mountError().toStdString();
    const QString pdf = disk.filePath(QStringLiteral("字帖.pdf"));
    ASSERT_EQ(runCopybook({"--kind", "digits", "--rows", "1", "--out", pdf}).exitCode, 0);
    const QByteArray earlier = fileContents(pdf);
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_TRUE(disk.fillLeaving(16 * 1024));

    const HeadlessRun run = runCopybook({"--out", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(pdf)) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << run.standardError.toStdString();
    EXPECT_EQ(fileContents(pdf), earlier);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("filler"), QStringLiteral("字帖.pdf")}));
}

} // namespace

namespace {

QByteArray md5Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
}

} // namespace

// With none of the word, worksheet and grid options, the Chinese pages are
// byte for byte the pictures made before those options existed (the tab's
// sample text at 96 dpi): the defaults, the extras, and 米字格 with hollow tracing.
TEST_F(CopybookCommand, PagesWithoutTheWordOptionsAreTheOnesMadeBeforeThem) {
    const struct {
        const char* name;
        QStringList options;
        QList<std::pair<int, const char*>> pages;
    } cases[] = {
        {"defaults",
         {},
         {{1, "beed0078ad51e14b14aa4775be565363"}, {7, "d4964b191b32965a80e20266f2e09ebb"}}},
        {"pinyin, stroke order, sandhi",
         {"--pinyin", "--stroke-order", "--sandhi"},
         {{1, "8baa91480ca468f4fa3a09c9a81dc3a7"}, {11, "9371ba9caa083c590fd5347dca959cd1"}}},
        {"mi, hollow, two rows",
         {"--grid", "mi", "--hollow", "--rows", "2", "--tracing-rows", "2"},
         {{1, "a99223ca18a7fdb2bf5147a847cfc8ec"}, {2, "26e803f6eea2ff9057e5c37c41045a72"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromUtf8(c.name));
        const HeadlessRun run =
            runCopybook(c.options + QStringList{"--out", folder, "--type", "bmp", "--dpi", "96"});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        for (const auto& [page, md5] : c.pages)
            EXPECT_EQ(md5Of(QDir(folder).filePath(QStringLiteral("%1.bmp").arg(page))),
                      QByteArray(md5))
                << page;
    }
}

TEST_F(CopybookCommand, CharactersWithoutStrokeDataGiveTheirOwnStatusAfterThePages) {
    // 㐀 and 䶵 have no stroke data: the pages are written all the same,
    // the characters named once, and the status tells a script.
    for (const QStringList& output :
         {QStringList{"--out", pdf()}, QStringList{"--out", dir.filePath("pages")}}) {
        SCOPED_TRACE(output.join(u' ').toStdString());
        const HeadlessRun run = runCopybook(output + QStringList{"永㐀䶵㐀"});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.standardError.count(QStringLiteral("㐀")), 1)
            << run.standardError.toStdString();
        EXPECT_EQ(run.standardError.count(QStringLiteral("䶵")), 1);
        EXPECT_EQ(run.standardError.count(u'\n'), 1);
    }
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("pages/1.jpg")));
    EXPECT_EQ(runCopybook({"--out", pdf(), "永"}).exitCode, 0);
}

TEST_F(CopybookCommand, WholeBlocksMoveACharacterThatWouldBreakToTheNextPage) {
    // Four rows a character, fifteen a page: ten characters take 40 rows, three
    // pages, when cut; kept whole, three characters a page, four pages.
    const HeadlessRun cut = runCopybook({"--rows", "4", "--out", pdf(), "一二三四五六七八九十"});
    ASSERT_EQ(cut.exitCode, 0) << cut.standardError.toStdString();
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("3"));
    const HeadlessRun whole =
        runCopybook({"--rows", "4", "--whole-blocks", "--out", pdf(), "一二三四五六七八九十"});
    ASSERT_EQ(whole.exitCode, 0) << whole.standardError.toStdString();
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Pages")), QStringLiteral("4"));
}

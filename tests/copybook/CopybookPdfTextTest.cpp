// SPDX-License-Identifier: MIT
// The PDFs momiao-copybook writes, as readers other than a viewer take them:
// each page's text (characters, pinyin, letters, page number) in reading
// order, the file's size and title, and a structure qpdf and MuPDF accept.
#include "tests/support/HeadlessProcess.h"
#include "tests/support/PdfTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pages' texts to compare, and to read when they differ.
std::string shown(const QStringList& pages) {
    return pages.join(QStringLiteral("\n---\n")).toStdString();
}

// `text` `copies` times, with `separator` between.
QString repeated(const char* text, int copies, const char* separator = "") {
    QStringList all;
    for (int i = 0; i < copies; ++i)
        all.append(QString::fromUtf8(text));
    return all.join(QString::fromUtf8(separator));
}

TEST(CopybookPdfText, EachPageReadsAsItsTextLineByLine) {
    // A row of twelve copies, the model and its tracings; a pinyin band's
    // reading on the line before its characters'.
    const QString pinyinRows = repeated("yǒng", 12, " ") + "|" + repeated("永", 12) + "|" +
                               repeated("liǎng", 12, " ") + "|" + repeated("𬜯", 12) + "|1";
    const struct {
        const char* name;
        QStringList options;
        const char* title;
        QStringList pages;
        QStringList mupdfPages = {}; // where MuPDF breaks the lines otherwise
    } cases[] = {
        {"characters with pinyin, one beyond the BMP",
         {"--pinyin", "--rows", "1", "--tracing-rows", "1", "永𬜯"},
         "永𬜯",
         {pinyinRows}},
        {"words with pinyin",
         {"--content", "words", "--pinyin", "--rows", "1", "--tracing-rows", "0", "春天 花朵"},
         "春天花朵",
         {"chūn tiān|春天|huā duǒ|花朵|1"}},
        {"a pinyin worksheet and its answer page",
         {"--content", "pinyin-to-words", "--answers", "春天 小鸟"},
         "春天小鸟",
         {"chūn tiān|1.|xiǎo niǎo|2.|1", "chūn tiān|xiǎo niǎo|1.春天 2.小鸟|2"},
         {"chūn tiān|xiǎo niǎo|1.|2.|1", "chūn tiān|xiǎo niǎo|1.春天|2.小鸟|2"}},
        {"a words worksheet and its answer page",
         {"--content", "words-to-pinyin", "--answers", "春天 小鸟"},
         "春天小鸟",
         {"1.春天 2.小鸟|1", "chūn tiān|xiǎo niǎo|1.春天 2.小鸟|2"},
         {"1.春天|2.小鸟|1", "chūn tiān|xiǎo niǎo|1.春天|2.小鸟|2"}},
        {"two-sided pages, numbered",
         {"--rows", "1", "--tracing-rows", "0", "--two-sided",
          "一二三四五六七八九十人口大小上下山"},
         "一二三四五六七八九十人口大小上下山",
         {"一|二|三|四|五|六|七|八|九|十|人|口|大|小|上|1", "下|山|2"}},
        {"letters",
         {"--kind", "letters", "--rows", "1", "--tracing-rows", "0", "AaB"},
         "AaB",
         {"A|a|B|1"}},
        {"letters and their tracings",
         {"--kind", "letters", "--rows", "1", "Ab"},
         "Ab",
         {repeated("A", 14, " ") + "|" + repeated("b", 14, " ") + "|1"}},
        {"digits",
         {"--kind", "digits", "--rows", "1", "12"},
         "12",
         {"111111111111|222222222222|1"}},
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("字帖.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadlessRun run = runHeadless(QStringLiteral(MOMIAO_COPYBOOK_PATH),
                                            QStringList{"--quiet", "--out", pdf} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(shown(pdfPageTexts(pdf)), shown(c.pages));
        EXPECT_EQ(shown(pdfPageTexts(pdf, true)),
                  shown(c.mupdfPages.isEmpty() ? c.pages : c.mupdfPages))
            << "MuPDF";
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Page size")),
                  QStringLiteral("595.276 x 841.89 pts (A4)"));
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Title")), QString::fromUtf8(c.title));
        EXPECT_EQ(pdfStructureFaults(pdf), QString());
        EXPECT_EQ(pdfFontsBesidesTextLayers(pdf), QStringList());
    }
}

} // namespace

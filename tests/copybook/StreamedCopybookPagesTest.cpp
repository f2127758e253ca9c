// SPDX-License-Identifier: MIT
// Copybook pages whose glyphs are fetched as each page is drawn: the same
// drawing as pages gathered beforehand, on one thread or on several at once.
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/PageNumberFont.h"
#include "copybook/PdfPageEngine.h"
#include "strokes/FontGlyphSource.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Copybook pages are drawn into a PDF device and compared as the text of their content and forms,
// which needs no rasterising. The same ChineseCopybookPages class is built in two ways: from a
// reference to the glyph source, which gathers glyphs beforehand, or from a shared pointer to it,
// which fetches them while drawing. One test compares the two kinds page by page. The other draws
// a set of pages in sequence, then draws a second, equal set from four threads that share one
// object, and expects the same result. The fonts are loaded once and shared by both tests.
struct RealFonts {
    // Declared before the glyph source, which is built from it. Members are destroyed in reverse
    // order, so the fonts outlive the source.
    PrivateFonts fonts;
    std::shared_ptr<const FontGlyphSource> glyphs;
    RealFonts() {
        // Both fonts are loaded before the glyph source is made from them.
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        LoadLetterFont(fonts);
        glyphs = std::make_shared<const FontGlyphSource>(fonts, SheetStrokeFontFamily);
    }
};

// The fonts are loaded on the first call and kept until the program ends. C++ makes the
// initialisation of such a static safe even if threads were to call this at the same time.
const RealFonts& realFonts() {
    static const RealFonts fonts;
    return fonts;
}

// A page as the PDF writes it: its content and the outlines of its forms.
struct DrawnPage {
    std::string content;
    std::vector<std::string> forms;
    bool complete = false;
    // Compares the content, the forms in their order and the complete flag, so two pages with
    // equal forms in a different order count as different.
    bool operator==(const DrawnPage&) const = default;
};

// Device and painter are local to the call, so several threads can run this at once on the same
// pages object. What they share is the pages object itself, which is what the threaded test is
// about.
DrawnPage drawn(const CopybookPages& pages, int page) {
    const QSizeF points = copybookPagePoints(PictureResolution::Dpi300);
    PdfPageDevice device(points, 842);
    QPainter painter(&device);
    DrawnPage result;
    result.complete = pages.drawPage(painter, page, points);
    // The painter is ended before the content is taken, so nothing it still holds back is lost and
    // it no longer refers to the device.
    painter.end();
    PdfPageContent content = device.takeContent();
    result.content = std::move(content.content);
    for (const PdfForm& form : content.forms)
        result.forms.push_back(form.content);
    return result;
}

// The first `count` characters of the stroke font's text, then its first
// 30 again: more distinct characters than streamed pages keep, so the
// repeats are fetched anew.
QString longText(int count) {
    // Walks up from U+4E00 and keeps the characters that have strokes. The loop ends only when
    // enough are found. The size counts UTF-16 units, which equals characters here as long as the
    // codes stay below U+10000. longText(300) gives 330 characters, the last 30 equal to the first
    // 30.
    QString text;
    for (char32_t code = 0x4E00; text.size() < count; ++code) {
        const QString character = QString::fromUcs4(&code, 1);
        int zx = 0;
        int zy = 0;
        if (realFonts().glyphs->strokeCount(character, 40, zx, zy) > 0)
            text += character;
    }
    return text + text.left(30);
}

// All extras are on at once, so that each kind of content is compared with as much on the page as
// possible.
ChineseCopybookSettings everyExtra(CopybookContent content) {
    ChineseCopybookSettings settings;
    settings.content = content;
    settings.pinyinGrid = true;
    settings.strokeOrderLine = true;
    settings.strokeNames = true;
    settings.hollowTracing = true;
    settings.answerPages = true;
    return settings;
}

// Cuts the text into words of two UTF-16 units: 80 characters become 40 words, and an odd length
// leaves a last word of one. It would split a character beyond U+FFFF in half, which the texts
// used here don't contain.
QString asWords(const QString& text) {
    QStringList words;
    for (qsizetype i = 0; i < text.size(); i += 2)
        words << text.mid(i, 2);
    return words.join(QLatin1Char(' '));
}

TEST(StreamedCopybookPages, DrawWhatPagesGatheredBeforehandDraw) {
    const RealFonts& assets = realFonts();
    const QString characters = longText(300);
    const struct {
        const char* name;
        CopybookContent content;
        QString text;
    } cases[] = {
        {"single characters", CopybookContent::Characters, characters},
        {"words", CopybookContent::Words, asWords(characters.left(80))},
        {"看拼音写词语 with answers", CopybookContent::PinyinToWords, asWords(characters.left(80))},
        {"a character without stroke data", CopybookContent::Characters, QStringLiteral("永㐀永")},
    };
    for (const auto& c : cases) {
        const ChineseCopybookSettings settings = everyExtra(c.content);
        const PageNumberOutline numbers = letterFontPageNumbers(assets.fonts);
        // The dereferenced pointer selects the gathering constructor; the next line passes the
        // pointer itself and so gets the fetching one. All other arguments are equal.
        const ChineseCopybookPages gathered(*assets.glyphs, numbers, c.text, settings, 0.75);
        const ChineseCopybookPages streamed(assets.glyphs, numbers, c.text, settings, 0.75);
        // Stops the test on a mismatch, since the loop below asks both objects for the same page
        // numbers.
        ASSERT_EQ(streamed.pageCount(), gathered.pageCount()) << c.name;
        ASSERT_GT(gathered.pageCount(), 0) << c.name;
        const bool withoutStrokes = c.text.contains(QStringLiteral("㐀"));
        for (int page = 1; page <= gathered.pageCount(); ++page) {
            const DrawnPage expected = drawn(gathered, page);
            // drawPage reports false when a glyph was lacking. In the case with 㐀 that is expected
            // of each page, and the two kinds of pages must still agree on what they drew.
            EXPECT_EQ(expected.complete, !withoutStrokes) << c.name << ", page " << page;
            // Without this, two pages that both drew no forms would pass the comparison below.
            EXPECT_FALSE(expected.forms.empty()) << c.name << ", page " << page;
            EXPECT_TRUE(drawn(streamed, page) == expected) << c.name << ", page " << page;
        }
    }
}

// Pages of one sheet (a worksheet and its answer page) share their items'
// numbers; drawn at once they must still place them alike.
TEST(StreamedCopybookPages, PagesDrawnOnSeveralThreadsAtOnceAreThoseDrawnOneByOne) {
    const RealFonts& assets = realFonts();
    const PageNumberOutline numbers = letterFontPageNumbers(assets.fonts);
    const QString text = longText(120);
    const ChineseCopybookSettings characters = everyExtra(CopybookContent::Characters);
    const ChineseCopybookSettings worksheet = everyExtra(CopybookContent::PinyinToWords);
    // The lambdas make a new object per call, so that the pages drawn at once cannot profit from
    // glyphs the sequential run has already fetched.
    const auto streamed = [&] {
        return std::make_unique<ChineseCopybookPages>(assets.glyphs, numbers, text, characters,
                                                      0.75);
    };
    const auto gathered = [&] {
        return std::make_unique<ChineseCopybookPages>(*assets.glyphs, numbers, asWords(text),
                                                      worksheet, 0.75);
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<ChineseCopybookPages>()> make;
    } cases[] = {{"streamed characters", streamed}, {"a gathered worksheet", gathered}};
    for (const auto& c : cases) {
        // Each set of pages fetches or gathers its glyphs afresh.
        const std::unique_ptr<ChineseCopybookPages> oneByOne = c.make();
        const std::unique_ptr<ChineseCopybookPages> atOnce = c.make();
        const int pageCount = oneByOne->pageCount();
        // With at least four pages each of the four threads has one to draw.
        ASSERT_GE(pageCount, 4) << c.name;
        std::vector<DrawnPage> expected;
        for (int page = 1; page <= pageCount; ++page)
            expected.push_back(drawn(*oneByOne, page));

        constexpr int Threads = 4;
        // Sized before the threads start, so the vector never reallocates and each thread writes
        // to its own elements without a lock.
        std::vector<DrawnPage> drawnAtOnce(static_cast<std::size_t>(pageCount));
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([&, t] {
                // Thread 0 takes pages 1, 5, 9, thread 1 takes 2, 6, 10 and so on. Neighbouring
                // pages thus fall to different threads and are likely to be drawn at the same
                // time. The index t is captured by value because the loop goes on changing it.
                for (int page = 1 + t; page <= pageCount; page += Threads)
                    drawnAtOnce[std::size_t(page - 1)] = drawn(*atOnce, page);
            });
        // All threads are joined before any result is read, and a std::thread destroyed unjoined
        // would end the program.
        for (std::thread& thread : threads)
            thread.join();
        for (int page = 1; page <= pageCount; ++page) {
            // Equal pages could both be incomplete, so the sequential one is checked for
            // completeness first.
            EXPECT_TRUE(expected[std::size_t(page - 1)].complete) << c.name << ", page " << page;
            EXPECT_TRUE(drawnAtOnce[std::size_t(page - 1)] == expected[std::size_t(page - 1)])
                << c.name << ", page " << page;
        }
    }
}

} // namespace

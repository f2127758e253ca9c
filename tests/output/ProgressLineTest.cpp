// SPDX-License-Identifier: MIT
#include "output/ProgressLine.h"

#include <QByteArray>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Tests the progress line first as text, then as bytes written to a file, and last the choice
// between showing it and keeping quiet. ProgressLine gets a temporary file and a clock that the
// tests move by hand, so nothing waits for real time and each carriage return and line end can be
// checked.
TEST(ProgressLine, TheLineShowsTheBarCountRateAndTimeLeft) {
    // The bar has 24 places and rounds down: 1000 of 6763 is 3.5 places and shows 3. The time left
    // is what remains divided by the rate: 5763 pages at 181.8 a second take 31.7 s, shown as
    // 0:32.
    const struct {
        int done, total;
        double seconds;
        const char* line;
    } cases[] = {
        {0, 10, 0, "[........................]  0/10 pages"},
        // The rate and the time left wait for a second to have gone by.
        {3, 10, 0.5, "[#######.................]  3/10 pages"},
        {5, 10, 2, "[############............]  5/10 pages  2.5/s  0:02 left"},
        {1000, 6763, 5.5, "[###.....................]  1000/6763 pages  182/s  0:32 left"},
        {10, 6000, 10, "[........................]  10/6000 pages  1.0/s  1:39:50 left"},
        // Done: the time it took.
        {6763, 6763, 37.6, "[########################]  6763/6763 pages  180/s  0:38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressLineText(c.done, c.total, QStringLiteral("pages"), c.seconds),
                  QString::fromUtf8(c.line));
}

// What a progress line wrote to a file of its own.
class WrittenLine : public ::testing::Test {
protected:
    // fclose runs when the fixture goes, which also removes the temporary file. tmpfile() may
    // return null, so each test asserts the file first.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};
    std::chrono::steady_clock::time_point now{};
    ProgressLine::Clock clock() {
        // The line reads the fixture's own `now` at each call, so a test moves time by adding to
        // it.
        return [this] { return now; };
    }
    QByteArray written() {
        // C requires a flush or a repositioning between writing to a stream and reading from it.
        // At most 4096 bytes are read back.
        std::fflush(file.get());
        std::rewind(file.get());
        QByteArray bytes(4096, '\0');
        bytes.resize(qsizetype(std::fread(bytes.data(), 1, size_t(bytes.size()), file.get())));
        return bytes;
    }
};

TEST_F(WrittenLine, RedrawsAtMostTenTimesASecondAndAlwaysTheLastItem) {
    ASSERT_TRUE(file);
    {
        ProgressLine line(true, QStringLiteral("pictures"), file.get(), clock());
        line.update(0, 5); // drawn: the first
        now += 30ms;
        line.update(1, 5);
        now += 30ms;
        line.update(2, 5);
        now += 60ms;
        line.update(3, 5); // drawn: 120 ms after the first
        now += 10ms;
        line.update(4, 5);
        line.update(5, 5); // drawn: the last
    }                      // ends the line
    const QByteArray out = written();
    // Each draw starts with one carriage return, so counting them counts the draws: at 0, 3 and 5.
    EXPECT_EQ(out.count('\r'), 3) << out.toStdString();
    EXPECT_TRUE(out.contains("0/5 pictures"));
    EXPECT_TRUE(out.contains("3/5 pictures"));
    EXPECT_FALSE(out.contains("2/5 pictures"));
    EXPECT_TRUE(out.endsWith("5/5 pictures\n")) << out.toStdString();
}

TEST_F(WrittenLine, AReportAfterTheBarStartsOnALineOfItsOwnAndAShorterBarClearsTheLonger) {
    ASSERT_TRUE(file);
    ProgressLine line(true, QStringLiteral("pages"), file.get(), clock());
    line.update(9, 10);
    line.interrupt();
    line.interrupt(); // nothing more: the line is ended
    // Moves the next update past the limit of ten draws a second.
    now += 1s;
    line.update(10, 100); // a shorter line after a new start draws from the line's start
    const QByteArray out = written();
    // The second interrupt() added no line end, and the line still exists, so its destructor has
    // not written one either.
    EXPECT_EQ(out.count('\n'), 1);
    EXPECT_TRUE(out.startsWith("\r[#"));
    EXPECT_TRUE(out.contains("9/10 pages\n\r[##"));
}

TEST_F(WrittenLine, AHiddenLineWritesNothing) {
    ASSERT_TRUE(file);
    {
        // The scope ends before the file is read, so the destructor is shown to write nothing as
        // well.
        ProgressLine line(false, QStringLiteral("pages"), file.get(), clock());
        line.update(0, 2);
        line.update(2, 2);
        line.interrupt();
    }
    EXPECT_TRUE(written().isEmpty());
}

TEST(ProgressChoice, QuietWinsOverProgressAndEitherIsFinal) {
    EXPECT_EQ(progressChoice(false, false), ProgressChoice::Auto);
    EXPECT_EQ(progressChoice(false, true), ProgressChoice::Shown);
    EXPECT_EQ(progressChoice(true, false), ProgressChoice::Quiet);
    EXPECT_EQ(progressChoice(true, true), ProgressChoice::Quiet);
    EXPECT_TRUE(progressShown(ProgressChoice::Shown));
    EXPECT_FALSE(progressShown(ProgressChoice::Quiet));
}

} // namespace

// SPDX-License-Identifier: MIT
// momiao-info run as a script runs it: no display, text on the command line or standard input.
#include "tests/support/HeadlessProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kInfo = QStringLiteral(MOMIAO_INFO_PATH);

HeadlessRun runWithInput(const QStringList& arguments, const QByteArray& input) {
    return runHeadlessWithInput(kInfo, arguments, input);
}

} // namespace

TEST(InfoProcess, ReadsTextOrEachLineOfStandardInputInItsOwnContext) {
    const HeadlessRun text = runHeadless(kInfo, {u"--pinyin"_qs, u"长大"_qs});
    EXPECT_EQ(text.exitCode, 0) << text.standardError.toStdString();
    EXPECT_EQ(text.standardOutput, u"zhǎng dà\n"_qs);

    // The line break parts 长 from 大: each line is read on its own.
    const HeadlessRun lines = runWithInput({u"--pinyin"_qs, u"--sandhi"_qs}, "长\n大\r\n一个\n");
    EXPECT_EQ(lines.exitCode, 0) << lines.standardError.toStdString();
    EXPECT_EQ(lines.standardOutput, u"cháng\ndà\nyí gè\n"_qs);

    const HeadlessRun json = runWithInput({u"--json"_qs}, "长\n\n");
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.standardOutput.startsWith(u"[{\"char\": \"长\", \"pinyin\": \"cháng\""_qs));
    EXPECT_TRUE(json.standardOutput.endsWith(u"}]\n[]\n"_qs));
}

TEST(InfoProcess, ExitStatusTellsHelpFromBadOptionsAndBadInput) {
    const HeadlessRun help = runHeadless(kInfo, {u"--help"_qs});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.standardOutput.startsWith(u"Usage: momiao-info"_qs));

    const HeadlessRun badOption = runHeadless(kInfo, {u"--colour"_qs});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_TRUE(badOption.standardError.contains(u"colour"_qs));

    const HeadlessRun notUtf8 = runWithInput({}, "好\n\xff\xfe\n");
    EXPECT_EQ(notUtf8.exitCode, 2);
    EXPECT_EQ(notUtf8.standardError, u"momiao-info: line 2 is not UTF-8\n"_qs);

    const HeadlessRun refused = runHeadless(kInfo, {u"长(zhang1)"_qs});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.standardError.contains(u"zhāng 不是“长”的读音"_qs));
}

TEST(InfoProcess, ReadsALargeTextFileLineByLine) {
    // 1 MB of text: more than one command-line argument may hold.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"课文.txt"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = QStringLiteral("长大以后我要去银行。\n").toUtf8(); // 31 bytes
    for (int written = 0; written < 1 << 20; written += int(line.size()))
        file.write(line);
    file.write(QStringLiteral("一个\n").toUtf8());
    file.close();
    const HeadlessRun run =
        runHeadless(kInfo, {u"--pinyin"_qs, u"--sandhi"_qs, u"--text-file"_qs, path});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QStringList lines = run.standardOutput.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), (1 << 20) / 31 + 1 + 1);
    EXPECT_EQ(lines.front(), u"zhǎng dà yǐ hòu wǒ yào qù yín háng。"_qs);
    EXPECT_EQ(lines.back(), u"yí gè"_qs);

    EXPECT_EQ(runHeadless(kInfo, {u"--text-file"_qs, dir.filePath(u"missing"_qs)}).exitCode, 2);
    EXPECT_EQ(runHeadless(kInfo, {u"--text-file"_qs, path, u"长"_qs}).exitCode, 2);
}

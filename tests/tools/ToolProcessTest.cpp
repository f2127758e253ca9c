// SPDX-License-Identifier: MIT
// The three command-line tools run as scripts run them, under the conditions
// a careless or hostile caller makes: huge input, a standard output that
// cannot be written, bytes that are not text, odd values and odd names.
#include "output/WholeFileWrite.h"
#include "tests/support/FileContents.h"
#include "tests/support/HeadlessProcess.h"
#include "tests/support/SpawnedTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>
#include <utime.h>

namespace {

// The three paths are string-literal macros set by the build, which QStringLiteral needs. Messages
// open with the program's file name, so tests that loop over tools derive that prefix from the
// path with QFileInfo::fileName.
const QString kInfo = QStringLiteral(MOMIAO_INFO_PATH);
const QString kExport = QStringLiteral(MOMIAO_EXPORT_PATH);
const QString kCopybook = QStringLiteral(MOMIAO_COPYBOOK_PATH);

// Skipping empty parts drops the piece after the final newline, so "a\n" counts as one line. Blank
// lines are dropped as well, so a count taken from this says nothing about them.
QStringList linesOf(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An existing file is emptied first. A failed write returns -1 and a short one a smaller count, so
// both give false; the file is closed when the function returns, before a caller ages it or runs a
// tool on it.
bool makeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sets both the access and the modification time 172,800 seconds back. Call it after the last
// write to the file, since writing sets the modification time to now again.
bool makeOld(const QString& path) {
    const time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 60 * 60;
    const struct utimbuf times { twoDaysAgo, twoDaysAgo };
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

} // namespace

TEST(ToolInput, ALineLongerThanAMegabyteIsRefusedNamingItsNumber) {
    // 2 MB in one line: read whole, it took gigabytes with --json.
    QByteArray input = QStringLiteral("长大\n").toUtf8();
    // 永 is three bytes in UTF-8, so 700,000 of them make 2,100,000 bytes without a line break.
    const QByteArray yong = QStringLiteral("永").toUtf8();
    for (int i = 0; i < 700'000; ++i)
        input += yong;
    input += "\n银行\n";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.txt"));
    ASSERT_TRUE(makeFile(file, input));
    // The empty list means no source is named and the text arrives on standard input; the other
    // list names the file. Both ways of reading must stop at the same line with the same message.
    for (const QStringList& source : {QStringList{}, QStringList{u"--text-file"_qs, file}}) {
        SCOPED_TRACE(source.join(' ').toStdString());
        const HeadlessRun run = runHeadlessWithInput(kInfo, QStringList{u"--json"_qs} + source,
                                                     source.isEmpty() ? input : "");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.standardError,
                  u"momiao-info: line 2: longer than 1 MB, the longest line read\n"_qs);
        // The line before it was answered; nothing of it or after it.
        EXPECT_EQ(linesOf(run.standardOutput).size(), 1);
        // The opening bracket of the JSON array shares its line with the first answer, which is
        // why one line is expected above and not two.
        EXPECT_TRUE(run.standardOutput.startsWith(u"[{\"char\": \"长\""_qs));
    }
}

// The loop runs each tool against each file, since the limit and its wording must be the same in
// all three; only the program name in front differs.
TEST(ToolInput, ATextFileOverTheLimitOrUnreadableGetsOneLineAndStatusTwo) {
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 65 × 1024 × 1024 is 68,157,440 bytes, one step over 64 MB at 67,108,864. The file is
        // closed at the end of this block, before a tool opens it.
        ASSERT_TRUE(file.resize(65 * 1024 * 1024)); // sparse: nothing is written
    }
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const QString out = dir.filePath(QStringLiteral("out"));
    // The three files fail in different ways: /dev/zero reports no size and never ends, so it must
    // be caught by counting what is read; the huge file has a true size over the limit; the
    // missing one cannot be opened.
    const struct {
        QString file;
        QString says;
    } files[] = {{QStringLiteral("/dev/zero"), u"/dev/zero is larger than 64 MB"_qs},
                 {huge, huge + u" is larger than 64 MB"_qs},
                 {missing, u"cannot read "_qs + missing + u": No such file or directory"_qs}};
    for (const QString& tool : {kInfo, kExport, kCopybook}) {
        for (const auto& f : files) {
            SCOPED_TRACE((QFileInfo(tool).fileName() + u' ' + f.file).toStdString());
            QStringList arguments{u"--text-file"_qs, f.file};
            // The two tools that write files get an output path inside the temporary folder. It
            // does not exist yet, so its absence after the loops shows that the refusal came
            // before any output was made.
            if (tool != kInfo)
                arguments << u"--out"_qs << out;
            const HeadlessRun run = runHeadless(tool, arguments);
            EXPECT_EQ(run.exitCode, 2);
            const QStringList lines = linesOf(run.standardError);
            // An ASSERT, because lines[0] below would be out of range if the tool had said
            // nothing.
            ASSERT_EQ(lines.size(), 1) << run.standardError.toStdString();
            EXPECT_TRUE(lines[0].startsWith(QFileInfo(tool).fileName() + u": "_qs));
            EXPECT_TRUE(lines[0].contains(f.says)) << lines[0].toStdString();
            EXPECT_TRUE(run.standardOutput.isEmpty());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(out));
}

// Status 1 stands for output that failed, where refused input or arguments give 2. Help text is
// covered too, since it goes through the same standard output and can be lost in the same way.
TEST(ToolOutput, AStandardOutputThatCannotBeWrittenEndsTheToolWithStatusOne) {
    const struct {
        const char* name;
        QString tool;
        QList<QByteArray> arguments;
    } runs[] = {{"info", kInfo, {"永"}},
                {"info --json", kInfo, {"--json", "永远"}},
                {"export --help", kExport, {"--help"}},
                {"copybook --help", kCopybook, {"--help"}}};
    // The reasons are the system's texts for ENOSPC, EBADF and EPIPE. With SIGPIPE ignored, a
    // write to a closed pipe returns EPIPE and the tool lives to report it.
    const struct {
        const char* name;
        StandardOutputTo output;
        const char* reason;
    } outputs[] = {{"a full disk", StandardOutputTo::FullDisk, "No space left on device"},
                   {"closed", StandardOutputTo::Closed, "Bad file descriptor"},
                   {"a closed pipe, SIGPIPE ignored", StandardOutputTo::ClosedPipeSigpipeIgnored,
                    "Broken pipe"}};
    for (const auto& r : runs) {
        for (const auto& o : outputs) {
            SCOPED_TRACE(std::string(r.name) + " to " + o.name);
            const SpawnedRun run = spawnTool(r.tool, r.arguments, o.output);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(QString::fromUtf8(run.standardError),
                      QFileInfo(r.tool).fileName() + u": cannot write to standard output: "_qs +
                          QLatin1String(o.reason) + u'\n');
        }
        // SIGPIPE keeps its default: the tool ends as `head` expects of it.
        SCOPED_TRACE(std::string(r.name) + " to a closed pipe");
        // With the default action the signal kills the process during the write, so there is an
        // end signal to compare and no exit code or message.
        const SpawnedRun piped = spawnTool(r.tool, r.arguments, StandardOutputTo::ClosedPipe);
        EXPECT_EQ(piped.endSignal, SIGPIPE);
    }
}

// The NUL must neither cut the text short nor vanish. It also parts the word: 长 is read cháng on
// its own here, where 长大 unbroken gives zhǎng.
TEST(ToolInput, ANulByteIsACharacterLikeAnyOther) {
    // The length is given because a constructor without it would stop at the NUL: 3 bytes for 长, 1
    // for NUL, 3 for 大 and 1 for the newline make 8. The expected text below counts 6 + 1 + 3 + 1
    // = 11 in the same way.
    const QByteArray input("\xe9\x95\xbf\0\xe5\xa4\xa7\n", 8); // 长 NUL 大
    const QString expected = QString::fromUtf8(QByteArray("ch\xc3\xa1ng\0d\xc3\xa0\n", 11));
    // "-" as the text file means standard input, so both forms must give the same answer.
    for (const QStringList& arguments :
         {QStringList{u"--pinyin"_qs}, QStringList{u"--pinyin"_qs, u"--text-file"_qs, u"-"_qs}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const HeadlessRun run = runHeadlessWithInput(kInfo, arguments, input);
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(run.standardOutput, expected);
    }
}

// The arguments are raw bytes handed to spawnTool, because a QString could not carry the byte
// 0xFF, which never occurs in UTF-8. Arguments are numbered from 1 after the program name, so the
// bad one behind "--out" and the folder is argument 3.
TEST(ToolArguments, AnArgumentThatIsNotUtf8IsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const struct {
        QString tool;
        QList<QByteArray> arguments;
        const char* says;
    } runs[] = {
        {kInfo, {"\xe6\xb0\xb8\xff"}, "momiao-info: argument 1 is not UTF-8\n"},
        {kExport,
         {"--out", folder, "\xe6\xb0\xb8\xff"},
         "momiao-export: argument 3 is not UTF-8\n"},
        {kCopybook, {"--out", folder + "/\xff.pdf"}, "momiao-copybook: argument 2 is not UTF-8\n"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.says);
        const SpawnedRun run = spawnTool(r.tool, r.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.standardError, QByteArray(r.says));
        EXPECT_TRUE(run.standardOutput.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The write channel stays open between the lines, so an answer held back in a buffer until the end
// of input would never arrive and the wait would run out.
TEST(ToolOutput, InfoAnswersEachLineAsSoonAsItIsRead) {
    // A script sends a line and waits for its answer before the next.
    QProcess process;
    process.start(kInfo, {u"--pinyin"_qs});
    ASSERT_TRUE(process.waitForStarted());
    for (const auto& [line, answer] :
         {std::pair{u"长大"_qs, u"zhǎng dà\n"_qs}, std::pair{u"银行"_qs, u"yín háng\n"_qs}}) {
        process.write((line + u'\n').toUtf8());
        QByteArray got;
        // An answer may come in pieces, so reading goes on up to the newline. If 60 seconds pass
        // without output the loop ends, and the comparison fails with what did arrive.
        while (!got.endsWith('\n') && process.waitForReadyRead(60000))
            got += process.readAllStandardOutput();
        EXPECT_EQ(QString::fromUtf8(got), answer);
    }
    // Closing the channel gives the tool its end of input, which must end it normally with status
    // 0.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
}

// Brackets after a character are sorted into readings, faulty readings and plain text. The first
// table holds the faulty ones: a syllable the character does not have, a tone that does not exist,
// a mark and a digit together, no tone, and brackets left open, doubled or repeated.
TEST(ToolArguments, ABracketThatLooksLikeAReadingButIsNoneIsRefused) {
    const struct {
        QString text;
        QString says; // the whole message after "momiao-info: "
    } refused[] = {
        {u"长(xing2)大"_qs, u"“长(xing2)”：xíng 不是“长”的读音（cháng / zhǎng）"_qs},
        {u"长(zhang9)"_qs, u"“长(zhang9)”：zhang9 不是一个拼音音节"_qs},
        {u"长(zhāng3)"_qs, u"“长(zhāng3)”：zhāng3 不是一个拼音音节"_qs},
        {u"长(zhang)"_qs, u"“长(zhang)”：zhang 不是“长”的读音"_qs},
        {u"长(zhang"_qs, u"“长(zhang”：括号没有闭合"_qs},
        {u"长（zhang3大"_qs, u"“长（zhang3”：括号没有闭合"_qs},
        {u"长((zhang3))"_qs, u"“长((zhang3))”：读音只能写在一层括号里"_qs},
        {u"长(zhang3)(chang2)"_qs, u"“长(zhang3)(chang2)”：一个字只能注一个读音"_qs},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text.toStdString());
        const HeadlessRun run = runHeadless(kInfo, {u"--json"_qs, r.text});
        EXPECT_EQ(run.exitCode, 2);
        // Even with --json nothing is printed, not the array's opening bracket either: the text is
        // refused before the first answer.
        EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.toStdString();
        EXPECT_TRUE(run.standardError.startsWith(u"momiao-info: "_qs + r.says))
            << run.standardError.toStdString();
        // The copybook tool must refuse the same text. Status 2 is what tells this from a failure
        // to write to the folder that does not exist, as failed output gives 1.
        const HeadlessRun copybook =
            runHeadless(kCopybook, {u"--out"_qs, u"/nonexistent/a.pdf"_qs, r.text});
        EXPECT_EQ(copybook.exitCode, 2) << copybook.standardError.toStdString();
    }
    // Text that is clearly no reading stays text; a neutral tone a word
    // gives the character is one of its readings.
    const struct {
        QString text;
        QString pinyin;
    } kept[] = {{u"长(see note)"_qs, u"cháng(see note)\n"_qs},
                {u"好(1)"_qs, u"hǎo(1)\n"_qs},
                {u"长(大)"_qs, u"cháng(dà)\n"_qs},
                {u"桌子(zi)"_qs, u"zhuō zi\n"_qs},
                {u"长(zhang3)大"_qs, u"zhǎng dà\n"_qs}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.text.toStdString());
        const HeadlessRun run = runHeadless(kInfo, {u"--pinyin"_qs, k.text});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(run.standardOutput, k.pinyin);
    }
}

// 255 bytes is the usual limit for one file name on Linux. Near it there is no room for a
// temporary name made by adding to the final one, so such a name has to be formed some other way.
TEST(ToolOutput, FileNamesUpToTheLongestAllowedAreWritten) {
    QTemporaryDir dir;
    for (const int bytes : {235, 250, 255}) {
        SCOPED_TRACE(bytes);
        // 长 takes three bytes; "a" pads to the length, ".pdf" ends it.
        const int characters = (bytes - 4) / 3;
        // For 255 bytes, 251 remain before ".pdf": 83 characters make 249 and two "a" fill the
        // rest. For 235 and 250 the division leaves nothing over and no "a" is added.
        const QString name = QString(characters, QChar(u'长')) +
                             QString((bytes - 4) % 3, QLatin1Char('a')) + u".pdf"_qs;
        ASSERT_EQ(name.toUtf8().size(), bytes);
        const HeadlessRun run =
            runHeadless(kCopybook, {u"--kind"_qs, u"digits"_qs, u"--out"_qs, dir.filePath(name)});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_TRUE(QFileInfo(dir.filePath(name)).size() > 0);
    }
    // Hidden files are counted too, so a temporary file left beside the three PDFs would fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Some values are wrong in themselves, such as nan, which number parsers commonly accept, or a
// colour with an alpha part. Others are fine alone but not together, such as --dpi with
// --animation, or an option given twice.
TEST(ToolArguments, ValuesThatMeanNothingAreRefused) {
    const struct {
        QString tool;
        QStringList arguments;
        QString says;
    } runs[] = {
        {kExport, {u"--animation"_qs, u"gif"_qs, u"--speed"_qs, u"nan"_qs}, u"--speed: \"nan\""_qs},
        {kExport, {u"--animation"_qs, u"gif"_qs, u"--speed"_qs, u"inf"_qs}, u"--speed: \"inf\""_qs},
        {kExport, {u"--color"_qs, u"#ff000080"_qs}, u"--color: \"#ff000080\""_qs},
        {kExport, {u"--grid-color"_qs, u"transparent"_qs}, u"--grid-color: \"transparent\""_qs},
        {kExport,
         {u"--animation"_qs, u"gif"_qs, u"--dpi"_qs, u"96"_qs},
         u"--dpi is for pictures, not --animation"_qs},
        {kExport,
         {u"--out"_qs, u"a"_qs, u"--out"_qs, u"b"_qs},
         u"--out is given more than once"_qs},
        {kCopybook,
         {u"--content"_qs, u"chars"_qs, u"--answers"_qs},
         u"--answers is for worksheets"_qs},
        {kCopybook,
         {u"--content"_qs, u"words-to-pinyin"_qs, u"--stroke-order"_qs},
         u"--stroke-order is not for worksheets"_qs},
        {kCopybook,
         {u"--content"_qs, u"pinyin-to-words"_qs, u"--stroke-names"_qs},
         u"--stroke-names is not for worksheets"_qs},
        {kCopybook, {u"--trace-color"_qs, u"#00ff0000"_qs}, u"--trace-color: \"#00ff0000\""_qs},
        {kCopybook,
         {u"--out"_qs, u"a.pdf"_qs, u"--out"_qs, u"b.pdf"_qs},
         u"--out is given more than once"_qs},
    };
    QTemporaryDir dir;
    for (const auto& r : runs) {
        SCOPED_TRACE(r.arguments.join(' ').toStdString());
        QProcess process;
        // Relative names such as "a.pdf" resolve against the working directory, so anything a tool
        // wrote by mistake would land in the temporary folder, where the last check looks.
        process.setWorkingDirectory(dir.path());
        // Valid text is added to each run, so that a missing text cannot be the reason for the
        // refusal.
        process.start(r.tool, r.arguments + QStringList{u"永远"_qs});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(r.says));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The three files have the same ending and the same age, so the rest of the name alone decides.
// The first name comes from the program's own temporaryFileName, which keeps the test in step with
// the pattern the sweep looks for.
TEST(ToolOutput, TheSweepOfStaleTemporaryFilesRemovesOnlyOurOwn) {
    QTemporaryDir dir;
    const QString ours = dir.filePath(temporaryFileName(u"1.jpg"_qs));
    const QString users = dir.filePath(u"notes.momiao-part"_qs);
    const QString usersDotted = dir.filePath(u"report.pdf.draft1.momiao-part"_qs);
    for (const QString& path : {ours, users, usersDotted}) {
        ASSERT_TRUE(makeFile(path, "a day old"));
        // Without ageing, the users' files might survive merely for being new, and the test would
        // prove nothing about their names.
        ASSERT_TRUE(makeOld(path));
    }
    const HeadlessRun run =
        runHeadless(kCopybook, {u"--kind"_qs, u"digits"_qs, u"--out"_qs, dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_EQ(fileContents(users), QByteArray("a day old"));
    EXPECT_EQ(fileContents(usersDotted), QByteArray("a day old"));
}

// Unlike a NUL, these code points must not part the word: if they did, 长 would be read cháng.
// U+E0100 lies outside the 16-bit range and takes two QChars, so it also covers code that steps
// through the text one QChar at a time.
TEST(ToolInput, MarksAndJoinersStayWithTheCharacterTheyFollow) {
    // A variation selector, a combining mark and a zero-width joiner inside
    // 长大 leave the word whole; in --pinyin they go with the character.
    for (const QString& text :
         {u"长\uFE00大"_qs, u"长\u0301大"_qs, u"长\u200D大"_qs, u"长\U000E0100大"_qs}) {
        SCOPED_TRACE(text.toStdString());
        const HeadlessRun run = runHeadless(kInfo, {u"--pinyin"_qs, text});
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(run.standardOutput, u"zhǎng dà\n"_qs);
    }
}

// --force allows files to be replaced, but a folder cannot be. The obstacle is the third page, so
// the check must cover the whole set of names before page 1 is written, or 1.jpg and 2.jpg would
// already be lost.
TEST(ToolOutput, AForcedRunOverAFolderNamedLikeAPageWritesNoPage) {
    // The user's pictures 1.jpg … 5.jpg, and a folder named 3.jpg.
    QTemporaryDir dir;
    for (const char* name : {"1.jpg", "2.jpg", "4.jpg", "5.jpg"})
        ASSERT_TRUE(makeFile(dir.filePath(QLatin1String(name)), "mine"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"3.jpg"_qs));
    const HeadlessRun run =
        runHeadless(kCopybook, {u"--kind"_qs, u"digits"_qs, u"--rows"_qs, u"15"_qs, u"--dpi"_qs,
                                u"96"_qs, u"--force"_qs, u"--out"_qs, dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, u"momiao-copybook: "_qs + dir.filePath(u"3.jpg"_qs) +
                                     u" is not a file: no page is written\n"_qs);
    for (const char* name : {"1.jpg", "2.jpg", "4.jpg", "5.jpg"})
        EXPECT_EQ(fileContents(dir.filePath(QLatin1String(name))), QByteArray("mine")) << name;
    // Four pictures and the folder make five. A further page such as 6.jpg, or a temporary file
    // left behind, hidden or not, would raise the count.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
        5);
}

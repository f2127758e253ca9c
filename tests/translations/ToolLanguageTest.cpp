// SPDX-License-Identifier: MIT
// The command-line tools choose their language by --lang or the locale: the
// Chinese help is the one they always printed, the English one holds no
// Chinese but content.
#include "tests/support/UntranslatedTexts.h"
#include "tests/translations/ContentInEnglish.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exit code of -1 stands for a run that did not start or finish; it equals none of the codes
// the tests expect (0, 1 and 2).
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// The tool run with only the locale variables given (none else set).
ToolRun runTool(const char* program, const QStringList& arguments,
                std::initializer_list<std::pair<const char*, const char*>> locale) {
    // The rest of the environment is kept, since a tool may need it to start. The four locale
    // variables are taken out first, so that the machine's own language cannot decide a case.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    for (const auto& [name, value] : locale)
        environment.insert(QLatin1String(name), QLatin1String(value));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    // Ends the tool's standard input, so a tool that reads it meets the end instead of waiting for
    // text.
    process.closeWriteChannel();
    // False after 60 seconds or when the program could not be started; the caller then gets the
    // default ToolRun with its exit code of -1.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Reads the stored help text of a tool, named after it with ".txt". A file that cannot be opened
// gives an empty array, not an error, so a caller has to check for that.
QByteArray chineseHelp(const char* tool) {
    QFile file(QStringLiteral(MOMIAO_HELP_DIR "/%1.txt").arg(QLatin1String(tool)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Tool {
    const char* name;
    const char* path;
};
// The paths are macros set by the build, so the tests run the programs at those places and do not
// search PATH.
const Tool Tools[] = {{"momiao-export", MOMIAO_EXPORT_PATH},
                      {"momiao-copybook", MOMIAO_COPYBOOK_PATH},
                      {"momiao-info", MOMIAO_INFO_PATH}};

} // namespace

// Output is compared byte for byte with the stored text, so a changed space or line end fails as
// well. The rows reach Chinese by each route: no variable at all, a C or zh locale, and --lang or
// LC_ALL overruling an English LANG.
TEST(ToolLanguage, TheChineseHelpIsTheOneTheToolsAlwaysPrinted) {
    const std::initializer_list<std::pair<const char*, const char*>> none{};
    for (const Tool& tool : Tools) {
        const QByteArray expected = chineseHelp(tool.name);
        // Without this, a missing reference file would match a tool that prints nothing.
        ASSERT_FALSE(expected.isEmpty()) << tool.name;
        const struct {
            const char* name;
            QStringList arguments;
            std::initializer_list<std::pair<const char*, const char*>> locale;
        } cases[] = {
            {"no locale", {"--help"}, none},
            {"C", {"--help"}, {{"LANG", "C"}}},
            {"zh_CN", {"--help"}, {{"LANG", "zh_CN.UTF-8"}}},
            {"--lang zh over en_US", {"--lang", "zh", "--help"}, {{"LANG", "en_US.UTF-8"}}},
            {"LC_ALL=C over en_US", {"--help"}, {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}},
        };
        for (const auto& c : cases) {
            const ToolRun run = runTool(tool.path, c.arguments, c.locale);
            EXPECT_EQ(run.exitCode, 0) << tool.name << ", " << c.name;
            EXPECT_EQ(run.output, expected) << tool.name << ", " << c.name;
        }
    }
}

// The counterpart for English. The wording is not fixed here, only its properties: the usage line
// comes first, no line holds Chinese beyond the permitted content, and no line is wider than 80
// characters.
TEST(ToolLanguage, TheEnglishHelpHoldsNoChineseButContent) {
    for (const Tool& tool : Tools) {
        const QByteArray chinese = chineseHelp(tool.name);
        const struct {
            const char* name;
            QStringList arguments;
            std::initializer_list<std::pair<const char*, const char*>> locale;
        } cases[] = {
            {"en_US", {"--help"}, {{"LANG", "en_US.UTF-8"}}},
            {"--lang en over C", {"--lang=en", "--help"}, {{"LANG", "C"}}},
            {"LC_ALL=en_GB over zh_CN", {"--help"}, {{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB"}}},
            {"de_DE", {"--help"}, {{"LANG", "de_DE.UTF-8"}}},
        };
        for (const auto& c : cases) {
            const ToolRun run = runTool(tool.path, c.arguments, c.locale);
            EXPECT_EQ(run.exitCode, 0) << tool.name << ", " << c.name;
            const QString help = QString::fromUtf8(run.output);
            EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: %1").arg(QLatin1String(tool.name))))
                << tool.name << ", " << c.name;
            EXPECT_NE(run.output, chinese) << tool.name << ", " << c.name;
            // Checked line by line so that a failure names the line. The text is decoded before,
            // so the width counts characters and not UTF-8 bytes: "…" is 1, not 3.
            for (const QString& line : help.split(QLatin1Char('\n'))) {
                EXPECT_FALSE(holdsChineseBeyond(line, chineseContentInEnglish()))
                    << tool.name << ", " << c.name << ": " << line.toStdString();
                EXPECT_LE(line.size(), 80) << tool.name << ": " << line.toStdString();
            }
        }
    }
}

// "A" is a Latin letter, so the export fails with a message that both languages can be compared
// on.
TEST(ToolLanguage, MessagesFollowTheLanguageAndABadLangIsRefused) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ToolRun english =
        runTool(MOMIAO_EXPORT_PATH, {"--lang", "en", "--out", folder.path(), "A"}, {{"LANG", "C"}});
    EXPECT_EQ(english.exitCode, 1);
    // The line break directly after "character" matters: it proves that the Chinese addition in
    // brackets, expected in the second run, is absent here.
    EXPECT_TRUE(english.errors.contains("U+0041 is not a supported character\n"))
        << english.errors.toStdString();
    EXPECT_FALSE(holdsChineseBeyond(QString::fromUtf8(english.errors), {}))
        << english.errors.toStdString();
    // The same call without --lang: LANG=C selects Chinese.
    const ToolRun chinese =
        runTool(MOMIAO_EXPORT_PATH, {"--out", folder.path(), "A"}, {{"LANG", "C"}});
    EXPECT_TRUE(chinese.errors.contains(
        QStringLiteral("U+0041 is not a supported character (这个汉字未被支持！)").toUtf8()))
        << chinese.errors.toStdString();

    // A wrong --lang is a usage error with exit code 2, unlike the 1 of an unsupported character
    // above. It also wins over --help: nothing goes to standard output, and the message on
    // standard error starts with the tool's name.
    for (const Tool& tool : Tools) {
        const ToolRun bad = runTool(tool.path, {"--lang", "fr", "--help"}, {{"LANG", "C"}});
        EXPECT_EQ(bad.exitCode, 2) << tool.name;
        EXPECT_TRUE(bad.output.isEmpty()) << tool.name;
        EXPECT_TRUE(
            bad.errors.startsWith(QByteArray(tool.name) + ": --lang is zh or en, not \"fr\""))
            << bad.errors.toStdString();
    }
}

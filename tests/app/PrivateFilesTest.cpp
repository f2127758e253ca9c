// SPDX-License-Identifier: MIT
// The programs create nothing outside this user's own folders, whatever the
// environment: each runs under strace, which lists every folder and file
// it makes.
#include "output/ProcessPreparation.h"

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Program {
    const char* name;
    const char* path;
    QStringList arguments; // %1 stands for the output folder
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

// The paths the traced program made folders or files at, or tried to.
QStringList pathsMade(const QString& trace) {
    static const QRegularExpression made(
        QStringLiteral(
            R"re(^\d+\s+(?:mkdir\("([^"]*)"|mkdirat\(AT_FDCWD, "([^"]*)"|creat\("([^"]*)"|)re"
            R"re(open\("([^"]*)", [^)]*O_CREAT|openat\(AT_FDCWD, "([^"]*)", [^)]*O_CREAT))re"),
        QRegularExpression::MultilineOption);
    QStringList paths;
    for (QRegularExpressionMatchIterator it = made.globalMatch(trace); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (int group = 1; group <= 5; ++group)
            if (!match.captured(group).isEmpty())
                paths << match.captured(group);
    }
    return paths;
}

class PrivateFiles : public testing::TestWithParam<Program> {};

TEST_P(PrivateFiles, NothingIsMadeOutsideTheUsersFolders) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    const Program program = GetParam();
    QTemporaryDir home;
    QTemporaryDir out;
    const QString log = home.filePath(QStringLiteral("trace.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_DATA_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/nonexistent-momiao-temporary"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MOMIAO_EXIT_AFTER_MOTTO"), QStringLiteral("1"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QStringList arguments{
        QStringLiteral("-f"),           QStringLiteral("-qq"),
        QStringLiteral("-o"),           log,
        QStringLiteral("-e"),           QStringLiteral("trace=mkdir,mkdirat,creat,open,openat"),
        QString::fromUtf8(program.path)};
    for (const QString& argument : program.arguments)
        arguments << QString(argument).replace(QStringLiteral("%1"), out.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(out.path());
    process.start(strace, arguments);
    ASSERT_TRUE(process.waitForFinished(120000));
    QFile traceFile(log);
    ASSERT_TRUE(traceFile.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(traceFile.readAll());
    if (process.exitCode() != 0 && trace.isEmpty())
        GTEST_SKIP() << "strace cannot trace here: "
                     << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QStringList own{home.path() + QLatin1Char('/'), out.path() + QLatin1Char('/'),
                          QStringLiteral("/tmp/momiao-%1").arg(::getuid())};
    const QStringList made = pathsMade(trace);
    EXPECT_FALSE(made.isEmpty()); // the pictures or the PDF at least
    for (const QString& path : made) {
        const QString absolute = QDir(out.path()).absoluteFilePath(path);
        EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const QString& folder) {
            return (absolute + QLatin1Char('/')).startsWith(folder);
        })) << absolute.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".config"))));
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, PrivateFiles,
    testing::Values(Program{"export",
                            MOMIAO_EXPORT_PATH,
                            {QStringLiteral("--out"), QStringLiteral("%1"), QStringLiteral("--dpi"),
                             QStringLiteral("96"), QStringLiteral("永")}},
                    Program{"copybook",
                            MOMIAO_COPYBOOK_PATH,
                            {QStringLiteral("--out"), QStringLiteral("%1/a.pdf"),
                             QStringLiteral("永")}},
                    Program{"window", MOMIAO_PATH, {}}),
    [](const testing::TestParamInfo<Program>& test) { return std::string(test.param.name); });

TEST(QtSettings, TheFileDialogKeepsItsSettingsInThePlaceGiven) {
    QTemporaryDir home;
    QTemporaryDir kept;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    keepQtSettingsIn(kept.path());
    {
        QFileDialog dialog(nullptr, QStringLiteral("导出PDF"), kept.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        dialog.reject();
    }
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".config"))));
    EXPECT_TRUE(QFileInfo::exists(kept.filePath(QStringLiteral("QtProject.conf"))));
}

} // namespace

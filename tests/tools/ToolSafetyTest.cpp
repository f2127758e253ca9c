// SPDX-License-Identifier: MIT
// The tools write nothing outside the folder asked for and leave nothing
// behind: another user's links anywhere in a path, a folder swapped for a
// link while pictures are written, signals in the middle of a run, and two
// runs into one folder at once. The other user is nobody (65534), whom root
// becomes with setpriv; without root those tests are skipped.
#include "tests/support/FileContents.h"
#include "tests/support/HeadlessProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kExport = QStringLiteral(MOMIAO_EXPORT_PATH);
const QString kCopybook = QStringLiteral(MOMIAO_COPYBOOK_PATH);

#define SKIP_UNLESS_ROOT()                                                                         \
    if (::geteuid() != 0)                                                                          \
    GTEST_SKIP() << "becoming another user (setpriv) needs root"

// The arguments that run `command` (a shell command line) as nobody.
QStringList asNobody(const QString& command) {
    return {u"--reuid=65534"_qs,
            u"--regid=65534"_qs,
            u"--clear-groups"_qs,
            u"--"_qs,
            u"/bin/sh"_qs,
            u"-c"_qs,
            command};
}

bool runAsNobody(const QString& command) {
    QProcess process;
    process.start(u"setpriv"_qs, asNobody(command));
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString quoted(const QString& path) {
    return u'\'' + path + u'\'';
}

bool makeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A sticky folder everybody may write to, as /tmp is, holding the victim's
// own folder with a precious file, and a folder of nobody's.
struct SharedFolder {
    QTemporaryDir root;
    QString shared = root.path();
    QString victim = root.filePath(u"victim"_qs);
    QString nobodys = root.filePath(u"x"_qs);
    bool ready = false;
    SharedFolder() {
        ready = ::chmod(QFile::encodeName(shared).constData(), 01777) == 0 &&
                QDir().mkdir(victim) &&
                makeFile(QDir(victim).filePath(u"precious.pdf"_qs), "precious") &&
                makeFile(QDir(victim).filePath(u"7.jpg"_qs), "mine") &&
                runAsNobody(u"mkdir "_qs + quoted(nobodys));
    }
    // A folder nobody makes in their folder, that everybody may write to.
    QString everybodysFolder(const QString& name) const {
        const QString path = QDir(nobodys).filePath(name);
        return runAsNobody(u"mkdir -m 0777 "_qs + quoted(path)) ? path : QString();
    }
};

} // namespace

TEST(ToolSafety, AnotherUsersLinkIsRefusedAsAnyFolderOfThePath) {
    SKIP_UNLESS_ROOT();
    const SharedFolder folder;
    ASSERT_TRUE(folder.ready);
    // nobody's link in nobody's folder: the system follows it (its owner
    // owns the folder), and it leads into the victim's folder.
    const QString link = QDir(folder.nobodys).filePath(u"dirlink"_qs);
    ASSERT_TRUE(runAsNobody(u"ln -s "_qs + quoted(folder.victim) + u' ' + quoted(link)));
    const QStringList before = entriesOf(folder.victim);

    const struct {
        const char* name;
        QStringList arguments;
    } runs[] = {
        {"a PDF", {u"--kind"_qs, u"digits"_qs, u"--out"_qs, link + u"/precious.pdf"_qs}},
        {"pages with --force", {u"--kind"_qs, u"digits"_qs, u"--force"_qs, u"--out"_qs, link}},
        {"pages below it", {u"--kind"_qs, u"digits"_qs, u"--out"_qs, link + u"/new/pages"_qs}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        const HeadlessRun run = runHeadless(kCopybook, r.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.standardError.contains(link + u"”是另一个用户的链接"_qs))
            << run.standardError.toStdString();
    }
    const HeadlessRun exported = runHeadless(kExport, {u"--out"_qs, link, u"永"_qs});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_TRUE(exported.standardError.contains(u"另一个用户的链接"_qs))
        << exported.standardError.toStdString();

    EXPECT_EQ(entriesOf(folder.victim), before);
    EXPECT_EQ(fileContents(QDir(folder.victim).filePath(u"precious.pdf"_qs)), "precious");
    EXPECT_EQ(fileContents(QDir(folder.victim).filePath(u"7.jpg"_qs)), "mine");
}

TEST(ToolSafety, AFolderSwappedForALinkDuringAnExportGetsNoPictureInTheLinkedFolder) {
    SKIP_UNLESS_ROOT();
    const SharedFolder folder;
    ASSERT_TRUE(folder.ready);
    const QString out = folder.everybodysFolder(u"out"_qs);
    ASSERT_FALSE(out.isEmpty());
    const QStringList before = entriesOf(folder.victim);

    QProcess exporting;
    exporting.start(kExport, {u"--all"_qs, u"--dpi"_qs, u"96"_qs, u"--out"_qs, out});
    ASSERT_TRUE(exporting.waitForStarted());
    // Once the export is under way, nobody puts a link in its folder's place.
    while (QDir(out).entryList(QDir::Files).size() < 20 && exporting.state() == QProcess::Running)
        QThread::msleep(5);
    ASSERT_TRUE(runAsNobody(u"mv "_qs + quoted(out) + u' ' + quoted(out + u".gone"_qs) +
                            u" && ln -s "_qs + quoted(folder.victim) + u' ' + quoted(out)));
    ASSERT_TRUE(exporting.waitForFinished(600000));
    EXPECT_EQ(entriesOf(folder.victim), before);
}

// A signal that ends an export removes the temporary files of the pictures
// in flight, whenever it comes.
TEST(ToolSafety, TermIntOrHupDuringAnExportLeaveNoTemporaryFile) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir dir;
        QProcess exporting;
        exporting.start(kExport, {u"--all"_qs, u"--dpi"_qs, u"96"_qs, u"--out"_qs, dir.path()});
        ASSERT_TRUE(exporting.waitForStarted());
        while (QDir(dir.path()).entryList(QDir::Files).size() < 40 &&
               exporting.state() == QProcess::Running)
            QThread::msleep(2);
        ::kill(pid_t(exporting.processId()), signalNumber);
        ASSERT_TRUE(exporting.waitForFinished(60000));
        EXPECT_EQ(exporting.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(QDir(dir.path())
                      .entryList({u"*.momiao-part"_qs}, QDir::Files | QDir::Hidden)
                      .join(u' '),
                  QString());
    }
}

TEST(ToolSafety, ASecondRunIntoAFolderWaitsForTheFirstAndNamesIt) {
    SKIP_UNLESS_ROOT();
    const SharedFolder folder;
    ASSERT_TRUE(folder.ready);
    const QString pages = folder.everybodysFolder(u"pages"_qs);
    ASSERT_FALSE(pages.isEmpty());
    // nobody's run holds the folder until the test lets it go.
    QProcess first;
    first.start(u"setpriv"_qs,
                asNobody(u"exec flock "_qs + quoted(pages) + u" sh -c 'echo locked; cat'"_qs));
    ASSERT_TRUE(first.waitForReadyRead(60000));
    ASSERT_EQ(first.readAllStandardOutput(), "locked\n");

    QProcess second;
    second.setReadChannel(QProcess::StandardError);
    second.start(kCopybook, {u"--kind"_qs, u"digits"_qs, u"--out"_qs, pages});
    QByteArray said;
    while (!said.contains('\n') && second.waitForReadyRead(60000))
        said += second.readAllStandardError();
    EXPECT_TRUE(said.startsWith("momiao-copybook: waiting for process ")) << said.toStdString();
    EXPECT_TRUE(said.contains("(flock) to finish writing into " + QFile::encodeName(pages)))
        << said.toStdString();
    EXPECT_EQ(entriesOf(pages), QStringList()); // nothing while the first writes
    EXPECT_EQ(second.state(), QProcess::Running);

    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(entriesOf(pages), (QStringList{u"1.jpg"_qs, u"2.jpg"_qs}));
}

TEST(ToolSafety, TwoRunsAtOnceLeaveTheWholeCopybookOfOne) {
    SKIP_UNLESS_ROOT();
    const SharedFolder folder;
    ASSERT_TRUE(folder.ready);
    const QString pages = folder.everybodysFolder(u"pages"_qs);
    ASSERT_FALSE(pages.isEmpty());
    // nobody's ten pages at 96 dpi and root's two at 300, both forced, at once.
    QProcess nobodys;
    nobodys.start(u"setpriv"_qs,
                  asNobody(u"umask 0; exec "_qs + quoted(kCopybook) +
                           u" --kind digits --rows 15 --dpi 96 --force --out "_qs + quoted(pages)));
    QProcess roots;
    roots.setChildProcessModifier([] { ::umask(0); });
    roots.start(kCopybook, {u"--kind"_qs, u"digits"_qs, u"--rows"_qs, u"3"_qs, u"--force"_qs,
                            u"--out"_qs, pages});
    ASSERT_TRUE(nobodys.waitForFinished(120000));
    ASSERT_TRUE(roots.waitForFinished(120000));
    EXPECT_EQ(nobodys.exitCode(), 0) << nobodys.readAllStandardError().toStdString();
    EXPECT_EQ(roots.exitCode(), 0) << roots.readAllStandardError().toStdString();
    const QStringList files = entriesOf(pages);
    ASSERT_TRUE(files.size() == 10 || files.size() == 2) << files.join(' ').toStdString();
    const QSize expected = files.size() == 10 ? QSize(794, 1123) : QSize(2480, 3508);
    for (const QString& name : files)
        EXPECT_EQ(QImage(QDir(pages).filePath(name)).size(), expected) << name.toStdString();
}

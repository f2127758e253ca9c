// SPDX-License-Identifier: MIT
#include "output/WholeFileWrite.h"

#include "tests/support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

constexpr uid_t OtherUser = 4242;

WriteResult writeText(const QString& path, const QByteArray& text) {
    return writeWholeFile(path, [&text](QIODevice& file) {
        return file.write(text) == text.size()
                   ? WriteResult::ok()
                   : WriteResult::failed(WriteResult::Kind::WriteFailed, QStringLiteral("short"));
    });
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

bool makeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A link `name` to `target` in a sticky folder everybody may write to, as
// /tmp is, owned by `owner`.
struct SharedFolderLink {
    QTemporaryDir dir;
    QString shared = dir.filePath(QStringLiteral("shared"));
    QString victim = dir.filePath(QStringLiteral("victim"));
    QString link = shared + QStringLiteral("/a.pdf");

    explicit SharedFolderLink(uid_t owner) {
        EXPECT_TRUE(QDir().mkdir(shared));
        EXPECT_EQ(::chmod(encoded(shared).constData(), 01777), 0);
        EXPECT_TRUE(makeFile(victim, "victim"));
        EXPECT_EQ(::symlink(encoded(victim).constData(), encoded(link).constData()), 0);
        EXPECT_EQ(::lchown(encoded(link).constData(), owner, owner), 0);
    }
};

TEST(WholeFileWrite, RefusesALinkAnotherUserPlantedInASharedStickyFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const SharedFolderLink planted(OtherUser);
    const WriteResult problem = writeText(planted.link, "overwritten");
    EXPECT_EQ(problem.kind, WriteResult::Kind::Refused);
    EXPECT_TRUE(problem.message.contains(QStringLiteral("链接"))) << problem.message.toStdString();
    EXPECT_EQ(fileContents(planted.victim), QByteArray("victim"));
    EXPECT_TRUE(QFileInfo(planted.link).isSymLink());
    EXPECT_EQ(
        QDir(planted.shared).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        QStringList{QStringLiteral("a.pdf")});
}

TEST(WholeFileWrite, WritesThroughTheUsersOwnLinks) {
    // Owned by this user, in the shared folder and in a folder of its own.
    const SharedFolderLink own(::geteuid());
    EXPECT_EQ(writeText(own.link, "through the link").message, QString());
    EXPECT_EQ(fileContents(own.victim), QByteArray("through the link"));
    EXPECT_TRUE(QFileInfo(own.link).isSymLink());

    const QString elsewhere = own.dir.filePath(QStringLiteral("b.pdf"));
    ASSERT_EQ(::symlink("victim", encoded(elsewhere).constData()), 0);
    EXPECT_EQ(writeText(elsewhere, "relative link").message, QString());
    EXPECT_EQ(fileContents(own.victim), QByteArray("relative link"));
}

// As root, the test above shows root's own links only. Here a child process
// that has become another user writes through that user's link in the shared
// sticky folder, into a folder of that user's.
TEST(WholeFileWrite, WritesThroughItsOwnLinkAsAUserOtherThanRoot) {
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? OtherUser : ::geteuid();
    const SharedFolderLink own(user);
    for (const QString& path : {own.dir.path(), own.victim})
        ASSERT_EQ(::chown(encoded(path).constData(), user, user), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(2);
        const WriteResult result = writeText(own.link, "through the link");
        if (!result.message.isEmpty())
            std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
        ::_exit(result.message.isEmpty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become the other user; 1: refused";
    EXPECT_EQ(fileContents(own.victim), QByteArray("through the link"));
    EXPECT_TRUE(QFileInfo(own.link).isSymLink());
}

QStringList temporaryFilesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*") + QLatin1String(TemporaryFileSuffix)},
                                  QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every write through a named temporary file, as on a file system without
// O_TMPFILE, for as long as it lives.
struct NamedTemporaryFilesOnly {
    NamedTemporaryFilesOnly() { setUnnamedTemporaryFilesAllowed(false); }
    ~NamedTemporaryFilesOnly() { setUnnamedTemporaryFilesAllowed(true); }
    NamedTemporaryFilesOnly(const NamedTemporaryFilesOnly&) = delete;
    NamedTemporaryFilesOnly& operator=(const NamedTemporaryFilesOnly&) = delete;
};

TEST(WholeFileWrite, ANamedTemporaryFileIsRecognisableAndGoneAfterTheWrite) {
    const NamedTemporaryFilesOnly named;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("10.jpg"));
    QStringList duringTheWrite;
    EXPECT_EQ(writeWholeFile(path,
                             [&](QIODevice& file) {
                                 duringTheWrite = temporaryFilesIn(dir.path());
                                 file.write("picture");
                                 return WriteResult::ok();
                             })
                  .message,
              QString());
    ASSERT_EQ(duringTheWrite.size(), 1);
    EXPECT_TRUE(duringTheWrite[0].startsWith(QStringLiteral("10.jpg.")))
        << duringTheWrite[0].toStdString();
    EXPECT_EQ(fileContents(path), QByteArray("picture"));
    EXPECT_TRUE(temporaryFilesIn(dir.path()).isEmpty());

    // A failed write removes it as well; the writer's own failure is returned as it is.
    const WriteResult failed = writeWholeFile(path, [](QIODevice&) {
        return WriteResult::failed(WriteResult::Kind::NotDrawn, QStringLiteral("drawing failed"));
    });
    EXPECT_EQ(failed.kind, WriteResult::Kind::NotDrawn);
    EXPECT_EQ(failed.message, QStringLiteral("drawing failed"));
    EXPECT_TRUE(temporaryFilesIn(dir.path()).isEmpty());
    EXPECT_EQ(fileContents(path), QByteArray("picture"));
}

bool makeOld(const QString& path) {
    const time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 60 * 60;
    const struct utimbuf times { twoDaysAgo, twoDaysAgo };
    return ::utime(encoded(path).constData(), &times) == 0;
}

TEST(WholeFileWrite, ALaterWriteRemovesOnlyStaleTemporaryFilesOfOurs) {
    QTemporaryDir dir;
    const QString stale = dir.filePath(temporaryFileName(QStringLiteral("a.pdf")));
    const QString recent = dir.filePath(temporaryFileName(QStringLiteral("b.pdf")));
    const QString notOurs = dir.filePath(QStringLiteral("a.pdf.k3j9x.part"));
    // The user's own files that merely end like ours: never touched.
    const QString usersOwn = dir.filePath(QStringLiteral("notes.momiao-part"));
    const QString lookAlike = dir.filePath(QStringLiteral("a.pdf.k3j9xk3j9x.momiao-part"));
    for (const QString& path : {stale, recent, notOurs, usersOwn, lookAlike})
        ASSERT_TRUE(makeFile(path, "partial"));
    for (const QString& path : {stale, notOurs, usersOwn, lookAlike})
        ASSERT_TRUE(makeOld(path));
    EXPECT_TRUE(isTemporaryFileOfOurs(QFileInfo(stale).fileName()));
    EXPECT_FALSE(isTemporaryFileOfOurs(QFileInfo(lookAlike).fileName()));
    QString othersStale;
    if (::geteuid() == 0) {
        othersStale = dir.filePath(temporaryFileName(QStringLiteral("c.pdf")));
        ASSERT_TRUE(makeFile(othersStale, "partial"));
        ASSERT_TRUE(makeOld(othersStale));
        ASSERT_EQ(::chown(encoded(othersStale).constData(), OtherUser, OtherUser), 0);
    }

    EXPECT_EQ(writeText(dir.filePath(QStringLiteral("c.pdf")), "whole").message, QString());
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(recent)); // perhaps a write going on right now
    EXPECT_TRUE(QFile::exists(notOurs));
    EXPECT_TRUE(QFile::exists(usersOwn));
    EXPECT_TRUE(QFile::exists(lookAlike));
    if (!othersStale.isEmpty()) {
        EXPECT_TRUE(QFile::exists(othersStale));
    }
}

// A signal that ends the program while a named temporary file is written
// leaves nothing behind.
class SignalDuringWrite : public testing::TestWithParam<int> {};

TEST_P(SignalDuringWrite, LeavesNoTemporaryFile) {
    const int signalNumber = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setUnnamedTemporaryFilesAllowed(false);
        removeTemporaryFilesOnSignals();
        writeWholeFile(path, [signalNumber](QIODevice& file) {
            file.write("half a page");
            ::kill(::getpid(), signalNumber);
            return WriteResult::ok();
        });
        ::_exit(3); // the signal did not end the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    EXPECT_TRUE(QDir(dir.path()).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, SignalDuringWrite, testing::Values(SIGTERM, SIGINT, SIGHUP));

} // namespace

// SPDX-License-Identifier: MIT
#include "output/OutputLock.h"

#include "output/WholeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Takes an exclusive flock on an output folder for the lifetime of an object and names the process
// in the way when the folder is busy. The constructor opens the folder, checks that it is
// writable, then tries the lock without blocking. Only if that fails does it look up the holder in
// /proc/locks, print a note and block. The destructor closes the descriptor, which ends the lock.
QString lockHolderOf(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return {};
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": the process, then
    // the device (hexadecimal) and inode of the locked file.
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    // Major 8, minor 1 and inode 5678 give "08:01:5678"; the inode stays decimal.
    const QString file = QStringLiteral("%1:%2:%3")
                             .arg(major(info.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(info.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(info.st_ino);
    // A waiting process's line has an extra "->" after the number, so it does not match and only
    // holders are found.
    static const QRegularExpression line(
        QStringLiteral("^\\d+: \\S+\\s+\\S+\\s+\\S+\\s+(\\d+) (\\S+) "));
    for (const QByteArray& text : locks.readAll().split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        if (!match.hasMatch() || match.captured(2) != file)
            continue;
        const QString pid = match.captured(1);
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        const QString command = name.open(QIODevice::ReadOnly)
                                    ? QString::fromLocal8Bit(name.readAll().trimmed())
                                    : QString();
        return command.isEmpty() ? QStringLiteral("process %1").arg(pid)
                                 : QStringLiteral("process %1 (%2)").arg(pid, command);
    }
    return {};
}

OutputFolderLock::OutputFolderLock(const QString& tool, const QString& folder, bool makeMissing,
                                   QTextStream& errors) {
    WriteResult problem;
    const int descriptor = openOutputFolder(folder, makeMissing, problem);
    if (descriptor < 0) {
        m_problem = problem.message;
        return;
    }
    // Checked before locking, so a run that cannot write here fails at once instead of waiting.
    if (::faccessat(descriptor, ".", W_OK, AT_EACCESS) != 0) {
        m_problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(descriptor);
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const QString holder = lockHolderOf(descriptor);
        errors << tool << ": waiting for "
               << (holder.isEmpty() ? QStringLiteral("another run") : holder)
               << " to finish writing into " << QDir::toNativeSeparators(folder) << "\n";
        // Flushed now, since the next call may block for long.
        errors.flush();
        // A signal can interrupt the wait, which then starts again.
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    m_descriptor = descriptor;
}

OutputFolderLock::~OutputFolderLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A small tmpfs of its own, mounted in a temporary folder for one test and
// filled up on request. Mounting needs root; mountError() says why it failed.
class TinyFileSystem {
public:
    explicit TinyFileSystem(const char* options = "size=1m") {
        if (!m_folder.isValid()) {
            m_mountError = QStringLiteral("no temporary folder to mount on");
            return;
        }
        const QByteArray where = QFile::encodeName(m_folder.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, options) != 0) {
            m_mountError = QStringLiteral("mounting a tmpfs failed (%1); it needs root")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~TinyFileSystem() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString mountError() const { return m_mountError; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    qint64 bytesFree() const { return QStorageInfo(path()).bytesAvailable(); }

    // Writes a filler file "filler" until at most `left` bytes are free.
    bool fillLeaving(qint64 left) {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, '\0');
        while (bytesFree() > left)
            if (filler.write(block.constData(),
                             std::min<qint64>(block.size(), bytesFree() - left)) <= 0)
                break;
        return bytesFree() <= left;
    }

private:
    QTemporaryDir m_folder;
    QString m_mountError;
    bool m_mounted = false;
};

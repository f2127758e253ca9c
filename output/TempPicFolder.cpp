// SPDX-License-Identifier: MIT
#include "output/TempPicFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes `path` a folder of this user's alone; an empty text when it is one.
QString ensurePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return systemReason(errno);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return systemReason(errno);
        if (::lstat(name.constData(), &info) != 0)
            return systemReason(errno);
    }
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("它是一个链接");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("它不是文件夹");
    if (info.st_uid != ::getuid())
        return QStringLiteral("它属于另一个用户");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("其他用户也可以写入");
    return {};
}

QString folderAt(const TempPicPlace& place, QString& problem) {
    if (place.root.isEmpty() || !QFileInfo(place.root).isDir()) {
        problem = QStringLiteral("临时文件夹“%1”不存在").arg(QDir::toNativeSeparators(place.root));
        return {};
    }
    QString path = QDir::cleanPath(place.root);
    for (const QString& part : place.relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (const QString reason = ensurePrivateFolder(path); !reason.isEmpty()) {
            problem = QStringLiteral("不能使用文件夹“%1”：%2")
                          .arg(QDir::toNativeSeparators(path), reason);
            return {};
        }
    }
    return path + QLatin1Char('/');
}

} // namespace

TempPicFolder makeTempPicFolder(const QList<TempPicPlace>& places) {
    TempPicFolder folder;
    for (const TempPicPlace& place : places) {
        QString problem;
        folder.path = folderAt(place, problem);
        if (!folder.path.isEmpty()) {
            folder.problem.clear();
            return folder;
        }
        if (folder.problem.isEmpty())
            folder.problem = QStringLiteral("无法创建临时页面文件夹：%1").arg(problem);
    }
    if (folder.problem.isEmpty())
        folder.problem = QStringLiteral("无法创建临时页面文件夹");
    return folder;
}

PrintRunFolder::PrintRunFolder(const QString& pageFolder) {
    QByteArray name = QFile::encodeName(QDir(pageFolder).filePath(QStringLiteral("print-XXXXXX")));
    // mkdtemp makes the folder with mode 0700 under a name nobody had.
    if (::mkdtemp(name.data()) == nullptr) {
        m_problem = QStringLiteral("无法创建临时页面文件夹：%1")
                        .arg(QStringLiteral("%1：%2").arg(QDir::toNativeSeparators(pageFolder),
                                                          systemReason(errno)));
        return;
    }
    m_path = QFile::decodeName(name) + QLatin1Char('/');
}

PrintRunFolder::~PrintRunFolder() {
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

QList<TempPicPlace> tempPicPlaces() {
    // tempPath() is empty when TMPDIR names a folder that does not exist.
    QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        temporary = QStringLiteral("/tmp");
    const QString own = QStringLiteral("momiao-%1/zqjpic").arg(::getuid());
    return {{temporary, own}, {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("zqjpic")}};
}

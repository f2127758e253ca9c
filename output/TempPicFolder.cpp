// SPDX-License-Identifier: MIT
#include "output/TempPicFolder.h"

#include <QCoreApplication>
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

WriteResult failedWithSystemReason(int error) {
    return WriteResult::failed(WriteResult::Kind::WriteFailed, systemReason(error));
}

WriteResult refused(const QString& reason) {
    return WriteResult::failed(WriteResult::Kind::Refused, reason);
}

// Makes `path` a folder of this user's alone; ok when it is one.
WriteResult ensurePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return failedWithSystemReason(errno);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return failedWithSystemReason(errno);
        if (::lstat(name.constData(), &info) != 0)
            return failedWithSystemReason(errno);
    }
    if (S_ISLNK(info.st_mode))
        return refused(QCoreApplication::translate("TempPicFolder", "它是一个链接"));
    if (!S_ISDIR(info.st_mode))
        return refused(QCoreApplication::translate("TempPicFolder", "它不是文件夹"));
    if (info.st_uid != ::getuid())
        return refused(QCoreApplication::translate("TempPicFolder", "它属于另一个用户"));
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return refused(QCoreApplication::translate("TempPicFolder", "其他用户也可以写入"));
    return WriteResult::ok();
}

QString folderAt(const TempPicPlace& place, WriteResult& problem) {
    if (place.root.isEmpty() || !QFileInfo(place.root).isDir()) {
        problem =
            WriteResult::failed(WriteResult::Kind::WriteFailed,
                                QCoreApplication::translate("TempPicFolder", "临时文件夹“%1”不存在")
                                    .arg(QDir::toNativeSeparators(place.root)));
        return {};
    }
    QString path = QDir::cleanPath(place.root);
    for (const QString& part : place.relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (const WriteResult made = ensurePrivateFolder(path); !made) {
            problem = made.withMessage(
                QCoreApplication::translate("TempPicFolder", "不能使用文件夹“%1”：%2")
                    .arg(QDir::toNativeSeparators(path), made.message));
            return {};
        }
    }
    return path + QLatin1Char('/');
}

} // namespace

TempPicFolder makeTempPicFolder(const QList<TempPicPlace>& places) {
    TempPicFolder folder;
    for (const TempPicPlace& place : places) {
        WriteResult problem;
        folder.path = folderAt(place, problem);
        if (!folder.path.isEmpty()) {
            folder.result = WriteResult::ok();
            return folder;
        }
        if (folder.result)
            folder.result = problem.withMessage(
                QCoreApplication::translate("TempPicFolder", "无法创建临时页面文件夹：%1")
                    .arg(problem.message));
    }
    if (folder.result)
        folder.result = WriteResult::failed(
            WriteResult::Kind::WriteFailed,
            QCoreApplication::translate("TempPicFolder", "无法创建临时页面文件夹"));
    return folder;
}

PrintRunFolder::PrintRunFolder(const QString& pageFolder) {
    QByteArray name = QFile::encodeName(QDir(pageFolder).filePath(QStringLiteral("print-XXXXXX")));
    // mkdtemp makes the folder with mode 0700 under a name nobody had.
    if (::mkdtemp(name.data()) == nullptr) {
        m_result = WriteResult::failed(
            WriteResult::Kind::WriteFailed,
            QCoreApplication::translate("TempPicFolder", "无法创建临时页面文件夹：%1")
                .arg(QStringLiteral("%1：%2").arg(QDir::toNativeSeparators(pageFolder),
                                                  systemReason(errno))));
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

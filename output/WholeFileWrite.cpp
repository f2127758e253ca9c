// SPDX-License-Identifier: MIT
#include "output/WholeFileWrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The named temporary files being written, in a form a signal handler can
// read: a slot is claimed, filled, then marked ready. A name is listed before
// it is made, and while a thread makes one (TERM, INT and HUP blocked on it)
// a handler waits, so no name can appear that the handler does not remove.
struct NamedTemporaryFile {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 ready
    int folder = -1;           // the folder it is in, open while it is listed
    char name[NAME_MAX + 1]{};
};
std::array<NamedTemporaryFile, 256> namedTemporaryFiles;
std::atomic<int> namesBeingMade{0};
std::atomic<bool> ending{false};

std::atomic<bool> unnamedTemporaryFilesAllowed{true};

void removeTemporaryFilesAndEnd(int signalNumber) {
    ending.store(true);
    while (namesBeingMade.load() > 0) {
    }
    for (NamedTemporaryFile& file : namedTemporaryFiles)
        if (file.state.load() == 2)
            ::unlinkat(file.folder, file.name, 0);
    // The handler was reset when it was called: the signal ends the program.
    ::raise(signalNumber);
}

// Makes a named file, listed for the signal handlers from before it exists;
// `make` returns 0 or the error number. Returns that error number, or
// ECANCELED when the program is ending.
class NameMaking {
public:
    NameMaking() {
        sigset_t endingSignals;
        sigemptyset(&endingSignals);
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&endingSignals, signalNumber);
        pthread_sigmask(SIG_BLOCK, &endingSignals, &m_previous);
        namesBeingMade.fetch_add(1);
    }
    ~NameMaking() {
        namesBeingMade.fetch_sub(1);
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    NameMaking(const NameMaking&) = delete;
    NameMaking& operator=(const NameMaking&) = delete;

private:
    sigset_t m_previous;
};

// Keeps a named temporary file listed for the signal handlers while it lives.
class TemporaryFileListing {
public:
    TemporaryFileListing(int folder, const QByteArray& name) {
        if (name.size() > NAME_MAX)
            return;
        for (NamedTemporaryFile& file : namedTemporaryFiles) {
            int expected = 0;
            if (file.state.compare_exchange_strong(expected, 1)) {
                file.folder = folder;
                std::memcpy(file.name, name.constData(), size_t(name.size()) + 1);
                file.state.store(2);
                m_file = &file;
                return;
            }
        }
    }
    ~TemporaryFileListing() {
        if (m_file)
            m_file->state.store(0);
    }
    bool listed() const { return m_file != nullptr; }
    TemporaryFileListing(const TemporaryFileListing&) = delete;
    TemporaryFileListing& operator=(const TemporaryFileListing&) = delete;

private:
    NamedTemporaryFile* m_file = nullptr;
};

// A folder opened (O_PATH) for writing into, closed with it.
class FolderDescriptor {
public:
    explicit FolderDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~FolderDescriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FolderDescriptor(FolderDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FolderDescriptor& operator=(FolderDescriptor&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

QString refusedLink(const QString& shown) {
    return QCoreApplication::translate(
               "WholeFileWrite",
               "“%1”是另一个用户的链接，放在别人也能改动的文件夹里，不能通过它写入")
        .arg(QDir::toNativeSeparators(shown));
}

// Whether a link may be followed: the user's own or root's, or one in a
// folder that nobody but the user and root may change. A link that another
// user planted where they may write (a sticky folder everybody may write to
// such as /tmp, or a folder of theirs) is not: it could send the user's file
// anywhere the user may write.
bool mayFollow(const struct stat& link, const struct stat& folder) {
    const uid_t user = ::geteuid();
    if (link.st_uid == user || link.st_uid == 0)
        return true;
    const bool othersMayChange =
        (folder.st_mode & (S_IWGRP | S_IWOTH)) || (folder.st_uid != user && folder.st_uid != 0);
    return !othersMayChange;
}

QList<QByteArray> componentsOf(const QByteArray& path) {
    QList<QByteArray> components;
    for (const QByteArray& part : path.split('/'))
        if (!part.isEmpty() && part != ".")
            components.append(part);
    return components;
}

// Walks `path` from the root one component at a time, each folder opened
// with O_NOFOLLOW: a link is followed only when the rule above allows it,
// so nothing is checked and then used by name. With `makeMissing` missing
// folders are made. `keepLast`: the last component is a file name, returned
// in `name` (links at it followed as well, up to a name that is none).
// Returns the folder, or -1 with `problem` set.
FolderDescriptor walk(const QString& path, bool makeMissing, bool keepLast, QByteArray* name,
                      WriteResult& problem) {
    const auto failed = [&](int error, const QString& shown = {}) {
        problem = WriteResult::failed(
            WriteResult::Kind::WriteFailed,
            shown.isEmpty() ? systemReason(error)
                            : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(shown),
                                                           systemReason(error)));
        return FolderDescriptor();
    };
    QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QList<QByteArray> rest = componentsOf(absolute);
    FolderDescriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArray walked; // the path of `folder`, for messages
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray component = rest.takeFirst();
        const bool last = rest.isEmpty() && keepLast;
        struct stat info {};
        const bool exists =
            ::fstatat(folder.get(), component.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        const QString shown = QFile::decodeName(walked + '/' + component);
        if (exists && S_ISLNK(info.st_mode)) {
            struct stat folderInfo {};
            if (::fstat(folder.get(), &folderInfo) != 0)
                return failed(errno);
            if (!mayFollow(info, folderInfo)) {
                problem = WriteResult::failed(WriteResult::Kind::Refused, refusedLink(shown));
                return FolderDescriptor();
            }
            if (++links > 40)
                return failed(ELOOP, shown);
            char target[PATH_MAX];
            const ssize_t length =
                ::readlinkat(folder.get(), component.constData(), target, sizeof target);
            if (length < 0 || length >= ssize_t(sizeof target))
                return failed(length < 0 ? errno : ENAMETOOLONG, shown);
            const QByteArray to(target, length);
            rest = componentsOf(to) + rest;
            if (to.startsWith('/')) {
                folder = FolderDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                walked.clear();
            }
            continue;
        }
        if (last) {
            *name = component;
            return folder;
        }
        if (!exists && errno == ENOENT && makeMissing &&
            ::mkdirat(folder.get(), component.constData(), 0777) != 0 && errno != EEXIST)
            return failed(errno, shown);
        FolderDescriptor next(::openat(folder.get(), component.constData(),
                                       O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0)
            return failed(errno, shown);
        folder = std::move(next);
        walked += '/' + component;
    }
    if (keepLast)
        return failed(EISDIR, QFile::decodeName(walked));
    return folder;
}

// Our temporary names end in ".<8 random letters or digits><2 check
// characters>.momiao-part": the check, of the name before it, tells our
// files from a file of the user's that merely ends in ".momiao-part".
constexpr qsizetype RandomLength = 8;
constexpr qsizetype CheckLength = 2;

QByteArray checkOf(QByteArrayView named) {
    quint32 hash = 2166136261u; // FNV-1a
    for (const char byte : named)
        hash = (hash ^ quint8(byte)) * 16777619u;
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const char check[] = {digits[hash % 36], digits[(hash / 36) % 36]};
    return QByteArray(check, CheckLength);
}

bool isOurTemporaryName(QByteArrayView name) {
    const QByteArrayView suffix(TemporaryFileSuffix);
    const qsizetype tokenLength = RandomLength + CheckLength;
    if (!name.endsWith(suffix) || name.size() < suffix.size() + tokenLength + 2)
        return false;
    const QByteArrayView stem = name.chopped(suffix.size());
    const QByteArrayView token = stem.last(tokenLength);
    const QByteArrayView named = stem.chopped(CheckLength);
    if (stem[stem.size() - tokenLength - 1] != '.')
        return false;
    for (const char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return token.last(CheckLength) == checkOf(named);
}

bool isStaleTemporaryFileOfOurs(int folder, const char* name) {
    struct stat info {};
    return isOurTemporaryName(name) && ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::getuid() &&
           info.st_mtime < QDateTime::currentSecsSinceEpoch() - 24 * 60 * 60;
}

// Removes what an earlier write into `folder` left behind when it was
// killed; each folder is looked through once per run of the program.
void removeStaleTemporaryFiles(int folder, const QString& shown) {
    static QMutex mutex;
    static QSet<QString> lookedThrough;
    {
        const QMutexLocker lock(&mutex);
        if (lookedThrough.contains(shown))
            return;
        lookedThrough.insert(shown);
    }
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        if (isStaleTemporaryFileOfOurs(folder, entry->d_name))
            ::unlinkat(folder, entry->d_name, 0);
    ::closedir(entries);
}

// Beside `target`: "<target>.<random><check>.momiao-part", the target's name
// shortened (at a character) where a long name would leave no room for the rest.
QByteArray temporaryNameFor(const QByteArray& target) {
    const qsizetype room =
        NAME_MAX - 1 - RandomLength - CheckLength - qsizetype(std::strlen(TemporaryFileSuffix));
    qsizetype keep = std::min(target.size(), room);
    while (keep > 0 && keep < target.size() && (quint8(target[keep]) & 0xc0) == 0x80)
        --keep; // not inside a UTF-8 character
    QByteArray named = target.first(keep) + '.';
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (qsizetype i = 0; i < RandomLength; ++i)
        named += digits[QRandomGenerator::global()->bounded(36)];
    return named + checkOf(named) + TemporaryFileSuffix;
}

// The temporary file of one write: unnamed where the file system allows,
// named otherwise; removed unless it was published.
class TemporaryFile {
public:
    TemporaryFile(int folder, const QByteArray& target) : m_folder(folder), m_target(target) {
        if (unnamedTemporaryFilesAllowed.load())
            m_descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descriptor < 0) {
            const int error = makeName([this](const QByteArray& name) {
                m_descriptor = ::openat(m_folder, name.constData(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                return m_descriptor >= 0 ? 0 : errno;
            });
            if (error != 0)
                m_failure = systemReason(error);
        }
    }
    ~TemporaryFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_name.isEmpty())
            ::unlinkat(m_folder, m_name.constData(), 0);
        m_listing.reset();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return m_descriptor; }
    QString failure() const { return m_failure; }

    // Gives the file the target's name; an empty text, or the reason.
    QString publish() {
        // Only a name can be renamed over the target: an unnamed file gets a
        // temporary name of ours first.
        if (m_name.isEmpty()) {
            const QByteArray self = QByteArray("/proc/self/fd/") + QByteArray::number(m_descriptor);
            const int error = makeName([&](const QByteArray& name) {
                return ::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(),
                                AT_SYMLINK_FOLLOW) == 0
                           ? 0
                           : errno;
            });
            if (error != 0)
                return systemReason(error);
        }
        if (::close(std::exchange(m_descriptor, -1)) != 0)
            return systemReason(errno);
        if (::renameat(m_folder, m_name.constData(), m_folder, m_target.constData()) != 0)
            return systemReason(errno);
        m_name.clear();
        return {};
    }

private:
    // Makes the file's name with `make`, trying fresh names while one is
    // taken; listed for the signal handlers from before it exists. 0 or the
    // error number.
    int makeName(const std::function<int(const QByteArray&)>& make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const NameMaking making;
            if (ending.load())
                return ECANCELED;
            const QByteArray name = temporaryNameFor(m_target);
            auto listing = std::make_unique<TemporaryFileListing>(m_folder, name);
            if (!listing->listed())
                return EMFILE;
            const int error = make(name);
            if (error == 0) {
                m_name = name;
                m_listing = std::move(listing);
                return 0;
            }
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    int m_folder;
    QByteArray m_target;
    int m_descriptor = -1;
    QByteArray m_name;
    std::unique_ptr<TemporaryFileListing> m_listing;
    QString m_failure;
};

} // namespace

WriteResult writeWholeFile(const QString& path,
                           const std::function<WriteResult(QIODevice&)>& write) {
    const auto systemFailure = [](const QString& reason) {
        return reason.isEmpty() ? WriteResult::ok()
                                : WriteResult::failed(WriteResult::Kind::WriteFailed, reason);
    };
    WriteResult problem;
    QByteArray name;
    const FolderDescriptor folder = walk(path, false, true, &name, problem);
    if (folder.get() < 0)
        return problem;
    struct stat existing {};
    const bool exists = ::fstatat(folder.get(), name.constData(), &existing, 0) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return systemFailure(systemReason(EISDIR));
    if (exists && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        return WriteResult::failed(WriteResult::Kind::Refused,
                                   QCoreApplication::translate("WholeFileWrite", "文件是只读的"));
    removeStaleTemporaryFiles(folder.get(), QFileInfo(path).absolutePath());

    TemporaryFile file(folder.get(), name);
    if (file.descriptor() < 0)
        return systemFailure(file.failure());
    // A replaced file keeps its permissions.
    if (exists)
        ::fchmod(file.descriptor(), existing.st_mode & 07777);
    DescriptorWriter device(file.descriptor());
    problem = write(device);
    // The system's reason before the writer's own, which knows only that its
    // device failed.
    if (!device.failure().isEmpty())
        return systemFailure(device.failure());
    if (!problem)
        return problem;
    return systemFailure(file.publish());
}

int openOutputFolder(const QString& path, bool makeMissing, WriteResult& problem) {
    FolderDescriptor folder = walk(path, makeMissing, false, nullptr, problem);
    if (folder.get() < 0)
        return -1;
    const int opened = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        problem = WriteResult::failed(WriteResult::Kind::WriteFailed, systemReason(errno));
    return opened;
}

bool isTemporaryFileOfOurs(const QString& name) {
    return isOurTemporaryName(QFile::encodeName(name));
}

QString temporaryFileName(const QString& target) {
    return QFile::decodeName(temporaryNameFor(QFile::encodeName(target)));
}

DescriptorWriter::DescriptorWriter(int descriptor) : m_descriptor(descriptor) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorWriter::writeData(const char* data, qint64 length) {
    if (!m_failure.isEmpty())
        return -1;
    qint64 done = 0;
    while (done < length) {
        const ssize_t written = ::write(m_descriptor, data + done, size_t(length - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failure = systemReason(written < 0 ? errno : ENOSPC);
            setErrorString(m_failure);
            return -1;
        }
        done += written;
    }
    return done;
}

void removeTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = removeTemporaryFilesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

void setUnnamedTemporaryFilesAllowed(bool allowed) {
    unnamedTemporaryFilesAllowed.store(allowed);
}

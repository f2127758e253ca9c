// SPDX-License-Identifier: MIT
#include "output/HeadlessTool.h"

#include "output/ProcessPreparation.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextStream>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QtMessageHandler platformHandler = nullptr;

void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's and the image libraries' notes and warnings ("Bogus message code
    // 0") would only stand between the tool's own reports.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg ||
        (type != QtFatalMsg && text.startsWith(QLatin1String("QStandardPaths:"))))
        return;
    if (platformHandler)
        platformHandler(type, context, text);
}

} // namespace

void prepareHeadlessTool() {
    prepareProcess();
    platformHandler = qInstallMessageHandler(quietPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> startTool(const QString& tool, int argc, char* argv[]) {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (held >= 0 && held != descriptor) {
                ::dup2(held, descriptor);
                ::close(held);
            }
        }
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder.decode(QByteArrayView(argv[i]));
        if (decoder.hasError()) {
            QTextStream(stderr) << tool << ": argument " << i << " is not UTF-8\n";
            return 2;
        }
    }
    return std::nullopt;
}

std::optional<int> answerHelpOrError(const QString& tool, bool helpRequested, const QString& usage,
                                     const QString& error, bool offerHelp) {
    if (helpRequested) {
        StandardOutput output;
        output.write(usage.toUtf8());
        if (!output.failure().isEmpty()) {
            QTextStream(stderr) << standardOutputFailure(tool, output.failure());
            return 1;
        }
        return 0;
    }
    if (!error.isEmpty()) {
        QTextStream errors(stderr);
        errors << tool << ": " << error << "\n";
        if (offerHelp)
            errors << "Try '" << tool << " --help'.\n";
        return 2;
    }
    return std::nullopt;
}

StandardOutput::StandardOutput() : DescriptorWriter(STDOUT_FILENO) {}

QString standardOutputFailure(const QString& tool, const QString& reason) {
    return QStringLiteral("%1: cannot write to standard output: %2\n").arg(tool, reason);
}

StandardInput::StandardInput() {
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 StandardInput::readData(char* data, qint64 length) {
    while (true) {
        const ssize_t got = ::read(STDIN_FILENO, data, size_t(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
            setErrorString(m_failure);
        }
        // QIODevice reads 0 from a sequential device as "nothing yet"; the
        // end of the input is -1.
        return got > 0 ? got : -1;
    }
}

std::optional<QByteArray> readTextFileBytes(const QString& path, qint64 limit, QString& error) {
    QFile file;
    const bool standardInput = path == QLatin1String("-");
    const bool opened = standardInput ? file.open(STDIN_FILENO, QIODevice::ReadOnly)
                                      : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    const QString name = standardInput ? QStringLiteral("standard input") : path;
    if (!opened) {
        error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        error = QStringLiteral("%1 is larger than %2 MB, the most a text file may hold")
                    .arg(name)
                    .arg(limit / (1024 * 1024));
        return std::nullopt;
    };
    // A regular file tells its size before a byte is read; a pipe or a
    // device (/dev/zero) only as it is read.
    struct stat info {};
    if (::fstat(file.handle(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > limit)
        return tooLarge();
    QByteArray bytes;
    char chunk[65536];
    while (true) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0 || file.error() != QFileDevice::NoError) {
            error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > limit)
            return tooLarge();
        bytes.append(chunk, got);
    }
    return bytes;
}

std::optional<QString> readTextFile(const QString& path, QString& error) {
    const std::optional<QByteArray> bytes = readTextFileBytes(path, LargestTextFile, error);
    if (!bytes)
        return std::nullopt;
    std::optional<QString> text = decodeUtf8OrGb18030(*bytes);
    if (!text)
        error = QStringLiteral("%1 is neither UTF-8 nor GB 18030 text")
                    .arg(path == QLatin1String("-") ? QStringLiteral("standard input") : path);
    return text;
}

std::optional<QString> decodeUtf8OrGb18030(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
        text = gb18030.isValid() ? gb18030.decode(bytes) : QString();
        if (!gb18030.isValid() || gb18030.hasError())
            return std::nullopt;
    }
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

// SPDX-License-Identifier: MIT
#include "output/WholeFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// A save file that writes what it is given straight through and in whole:
// after a short write (a disk that fills up) it writes the rest, so the write
// that fails carries the system's reason instead of none.
class WholeWritesSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open() { return QSaveFile::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        qint64 done = 0;
        while (done < length) {
            const qint64 written = QSaveFile::writeData(data + done, length - done);
            if (written <= 0)
                return -1;
            done += written;
        }
        return done;
    }
};

} // namespace

QString writeWholeFile(const QString& path, const std::function<QString(QIODevice&)>& write) {
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return QStringLiteral("文件是只读的");
    WholeWritesSaveFile file(path);
    if (!file.open())
        return file.errorString();
    const QString problem = write(file);
    // The last bytes reach the disk only when the file is flushed, and commit()
    // would publish the file even when that fails (a full disk): flush first.
    if (!problem.isEmpty() || file.error() != QFileDevice::NoError || !file.flush()) {
        // The system's reason before the writer's own, which knows only that
        // its device failed.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : problem;
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("写入失败") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

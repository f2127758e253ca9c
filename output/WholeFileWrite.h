// SPDX-License-Identifier: MIT
#pragma once

#include "output/WriteResult.h"

#include <QIODevice>
#include <QString>
#include <functional>

// Writes what it is given straight to a descriptor and in whole: after a
// short write (a disk that fills up) it writes the rest, so the write that
// fails carries the system's reason, kept as failure().
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int descriptor);
    bool isSequential() const override { return true; }
    // The system's reason of the first failed write; empty while all went out.
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    int m_descriptor;
    QString m_failure;
};

// Writes a file through a temporary file beside `path` that replaces it only
// once complete, so a failed write (a full disk, a write cut short) leaves
// any earlier file of that name as it was, byte for byte, and no new file.
// `write` fills the device and returns ok, or why it stopped; the system's
// own reason ("No space left on device") is preferred to it. Returns ok on
// success, otherwise the reason; a read-only file is not replaced.
//
// The path is walked from the root one component at a time, each folder
// opened without following a link, and the file is written relative to the
// folder so found: nothing is checked by name and then used by name. A link
// anywhere in the path (a folder of it or the file itself) is followed as the
// system would, except one that another user owns in a folder that others
// than the user and root may change (a sticky folder everybody may write to
// such as /tmp, or another user's folder): it could send the file anywhere
// the user may write, and it is refused.
//
// The temporary file has no name until it is complete where the file system
// allows (O_TMPFILE); elsewhere it is named "<name>.<random>.momiao-part"
// (<name> shortened where a name near the longest would leave no room),
// removed on TERM, INT and HUP once removeTemporaryFilesOnSignals() is
// installed, and removed by a later write into the same folder when it is
// older than a day, this user's and named as only this program names them.
WriteResult writeWholeFile(const QString& path,
                           const std::function<WriteResult(QIODevice&)>& write);

// Opens the folder `path` for reading (a descriptor for flock and *at
// calls) by the same walk and link rule as writeWholeFile, making missing
// folders when asked; -1 with `problem` set when it cannot.
int openOutputFolder(const QString& path, bool makeMissing, WriteResult& problem);

// Installs handlers of TERM, INT and HUP that remove the named temporary
// files being written, then end the program as the signal would have.
void removeTemporaryFilesOnSignals();

// Tests: false makes every write use a named temporary file, as on a file
// system without O_TMPFILE.
void setUnnamedTemporaryFilesAllowed(bool allowed);

// The end of the names of the temporary files that writeWholeFile makes.
inline constexpr const char* TemporaryFileSuffix = ".momiao-part";

// Tests: a fresh temporary name for a file named `target`, and whether a
// name is one that writeWholeFile makes.
QString temporaryFileName(const QString& target);
bool isTemporaryFileOfOurs(const QString& name);

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QTextStream;

// One writer per output folder at a time: a tool that writes pictures or a
// PDF into a folder holds a lock on the folder (flock on the folder itself,
// so nothing is left in it) for as long as it writes. A second run into the
// same folder, of any user, says which process holds it and waits until it
// is done, so the pages or pictures of two runs never mix.
class OutputFolderLock {
public:
    // Opens `folder` by the link rule of writeWholeFile (made when
    // `makeMissing` and missing) and locks it; `tool` names the waiting run
    // in its note on `errors`.
    OutputFolderLock(const QString& tool, const QString& folder, bool makeMissing,
                     QTextStream& errors);
    ~OutputFolderLock();
    OutputFolderLock(const OutputFolderLock&) = delete;
    OutputFolderLock& operator=(const OutputFolderLock&) = delete;

    bool locked() const { return m_descriptor >= 0; }
    // Why the folder could not be opened, made or written into.
    QString problem() const { return m_problem; }

private:
    int m_descriptor = -1;
    QString m_problem;
};

// The process that holds a lock on the file or folder `descriptor` refers
// to, as "process 1234 (momiao-copybook)"; empty when none is found.
QString lockHolderOf(int descriptor);

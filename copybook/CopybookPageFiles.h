// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPages.h"

#include <QStringList>

// Told how far a run of page files has come, and asked between pages whether
// the user wants it to stop. Called on the user-interface thread only.
class PageProgress {
public:
    virtual ~PageProgress() = default;
    virtual void setPagesDone(int done, int total) = 0;
    virtual bool wasCancelled() = 0;
};

// What a run of page files came to.
struct PageFilesRun {
    QStringList files;              // the path of every page, page 1 first
    int pagesWritten = 0;           // pages 1 … pagesWritten are complete files
    QString failure;                // the first page that could not be written: path and reason
    bool cancelled = false;         // the user stopped the run
    bool strokeDataMissing = false; // some page has a character drawn without glyph
    bool complete() const { return failure.isEmpty() && !cancelled; }
};

// Writes pages 1 … pages.pageCount() into `folder` (ending in a separator)
// as 1.jpg, 2.jpg, … in `type` at `resolution`, replacing files of the
// same names. Pages are drawn and encoded on the global thread pool, at most
// one page bitmap per worker, while this thread keeps the window responsive
// and asks `progress` between pages whether to go on. Stops at the first
// page that cannot be written (an existing file of that name stays as it
// was) or when the user cancels; returns only once no worker is drawing.
PageFilesRun writeCopybookPageFiles(const CopybookPages& pages, const QString& folder,
                                    PictureType type, PictureResolution resolution,
                                    PageProgress& progress);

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
    WriteResult failure;            // the first page that could not be written: path and reason
    bool cancelled = false;         // the user stopped the run
    bool strokeDataMissing = false; // some page has a character drawn without glyph
    bool complete() const { return failure && !cancelled; }
};

// Writes pages 1 … pages.pageCount() into `folder` (ending in a separator)
// as 1.jpg, 2.jpg, … in `type` at `resolution`, replacing files of the
// same names. Pages are drawn and encoded on the global thread pool, at most
// one page per worker and no more than the working-memory budget holds,
// while this thread keeps the window responsive and asks `progress` between
// pages whether to go on. When the user cancels, no page is started after;
// when a page k cannot be written (an existing file of that name stays as
// it was), none either, and the pages after k that were in flight are
// removed again, so the folder holds pages 1 … k−1 of this run. Returns
// only once no worker is drawing.
PageFilesRun writeCopybookPageFiles(const CopybookPages& pages, const QString& folder,
                                    PictureType type, PictureResolution resolution,
                                    PageProgress& progress);

// How many pages of `type` at `resolution` are drawn at once: one per
// worker, no more than the working-memory budget holds, and at least one.
int maxPageFilesInFlight(PictureType type, PictureResolution resolution);

// The page files of an earlier save in a folder, as a new run of
// `pageCount` pages of the same picture type finds them: those it would
// replace and those numbered beyond its last page, which would stay beside
// its pages as if they belonged to them. Both by page number.
struct EarlierPageFiles {
    QStringList replaced;
    QStringList beyond;
    bool isEmpty() const { return replaced.isEmpty() && beyond.isEmpty(); }
};
EarlierPageFiles findEarlierPageFiles(const QString& folder, PictureType type, int pageCount);

// The question asked before saving over `earlier`: how many page files the
// folder holds, and that those beyond the new last page will be removed.
QString earlierPageFilesQuestion(const EarlierPageFiles& earlier);

// Removes `files`; the first that cannot be removed is returned with its
// reason, ok when all are gone.
WriteResult removePageFiles(const QStringList& files);

// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPageFiles.h"

// What writing a copybook PDF came to.
struct CopybookPdfRun {
    WriteResult failure;            // the file and why it could not be written
    bool cancelled = false;         // the user stopped the run; no file was written
    bool strokeDataMissing = false; // some page has a character drawn without glyph
    bool complete() const { return failure && !cancelled; }
};

// The PDF's creator in its metadata: the program's name.
QString copybookPdfCreator();

// The PDF's title in its metadata: the first characters of `practised`
// (the characters the pages practise), or `fallback` when there are none.
QString copybookPdfTitle(const QString& practised, const QString& fallback);

// Writes every page of `pages` into one PDF at `path`, A4 portrait, one page
// per sheet, titled with the pages' first characters (or `title`, "语文汉字字帖",
// …, when they have none). The pages are drawn in vector form with the same
// drawing as the page pictures, at the size of the 300-dpi page picture in
// points, so the glyphs are filled paths and a page rasterised at 300 dpi is
// that picture; the sheet is A4 exactly, 595.276 × 841.890 points.
// Pages are drawn on the thread pool, four a thread ahead of the writer,
// and each is written as soon as it and those before it are done. The file
// is written through a temporary file, so a failure or cancel leaves an
// earlier file of that name as it was. `progress` is told after every page
// and asked before each whether to go on.
CopybookPdfRun writeCopybookPdf(const CopybookPages& pages, const QString& path,
                                const QString& title, PageProgress& progress);

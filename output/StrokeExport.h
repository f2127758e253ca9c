// SPDX-License-Identifier: MIT
#pragma once

#include "output/ExportOptions.h"
#include "output/StrokeAnimationFile.h"

#include <QList>
#include <QTextStream>
#include <functional>

// One picture of an export: the character and the file it goes to. A
// character that cannot be drawn carries its problem instead; it is reported
// in its turn and nothing is written for it.
struct ExportItem {
    QString character;
    QString path;
    QString problem;
};

// How a caller follows and steers an export.
struct ExportHooks {
    // Asked before each picture is started; true starts no more of them
    // (those in flight still finish and are reported).
    std::function<bool()> stopRequested;
    // Each picture's result, in the order of the items, on the calling
    // thread: ok when the file was written; NotDrawn for an item's problem.
    std::function<void(const ExportItem& item, const WriteResult& result)> finished;
    // While the next result is not ready: wait for wakeUp, and do what the
    // caller must meanwhile (a window processes its events). Unset: block.
    std::function<void()> waitForProgress;
    // Called on a worker thread whenever a picture is done.
    std::function<void()> wakeUp;
};

// The work of one file, run on a worker thread: ok when the file was
// written, else the failure; and about how much memory it holds meanwhile.
struct ExportJob {
    std::function<WriteResult()> run;
    qint64 workingBytes = 0;
};
// Fetches what an item's file needs on the calling thread and returns the job.
using ExportJobMaker = std::function<ExportJob(const ExportItem& item)>;

// Where animations get their pieces (laid out for a cell) and the pieces'
// direction digits; unset: each stroke is one piece, revealed top to bottom.
struct AnimationPieceSource {
    std::function<QList<QPainterPath>(const QString& character, const CellPlacement& cell)> pieces;
    std::function<QString(const QString& character)> directions;
};

// The one engine of the batch export, momiao-export and their benchmarks:
// glyphs are fetched on the calling thread, drawing and encoding run on the
// global thread pool. At most maxPicturesInFlight() pictures wait or are
// drawn at once, and beyond the first no more than WorkingMemoryBudget of
// working memory between them, so every core is busy and memory stays flat
// over any number of pictures and cores. Once a stop is asked for (or asked
// for by `stopRequested` while waiting), pictures not yet begun are dropped
// unreported; those being drawn finish as whole files. Returns when every
// begun picture is finished.
void exportFiles(const QList<ExportItem>& items, const ExportJobMaker& prepare,
                 const ExportHooks& hooks);
void exportPictures(const QList<ExportItem>& items, const GlyphSource& glyphs,
                    const PictureRequest& request, const ExportHooks& hooks);
void exportAnimations(const QList<ExportItem>& items, const GlyphSource& glyphs,
                      const AnimationPieceSource& pieces, const AnimationRequest& request,
                      const ExportHooks& hooks);

// At most this many pictures are drawn or wait for their turn at once:
// twice the worker threads, so that every worker has the next picture ready.
int maxPicturesInFlight();

// The characters an export knows, each list in code point order.
struct ExportCharacterLists {
    QString supported; // every character it may write (--all-supported)
    QString gb2312;    // the 6763 of GB 2312 (--all)
};

// Writes the pictures that `options` ask for into its folder (made when it
// does not exist) and reports
// every character that is not among `lists.supported` or cannot be drawn to
// `errors`. The first picture that
// cannot be written (a full disk) stops the export with one report: the
// picture, the reason and how many pictures were written.
// Returns the exit status: 0 when all was written.
// With options.animation set, animation files are written instead of pictures.
int runStrokeExport(const ExportOptions& options, const GlyphSource& glyphs,
                    const ExportCharacterLists& lists, QTextStream& errors,
                    const AnimationPieceSource& pieces = {});

// The characters of the texts, white space dropped, one entry per code point.
QStringList exportCharacters(const QStringList& texts);

// The file name of a character's picture: the character itself or, with
// `byCode`, its HexCodeName; with the type's extension.
QString exportFileName(const QString& character, bool byCode, PictureType type);
QString exportFileName(const QString& character, bool byCode, const QString& extension);

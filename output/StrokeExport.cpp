// SPDX-License-Identifier: MIT
#include "output/StrokeExport.h"

#include "assets/TextCharacters.h"
#include "output/HexCodeName.h"
#include "output/OutputLock.h"
#include "output/WorkInFlight.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// A picture's result, or nothing when it was dropped before it began.
using PictureOutcome = std::optional<WriteResult>;

struct PendingPicture {
    const ExportItem* item;
    std::future<PictureOutcome> result;
};

bool ready(const std::future<PictureOutcome>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// What the workers share with the calling thread: the stop, the memory in
// use, and a count of finished pictures to wait on.
struct ExportShared {
    explicit ExportShared(int maxPictures) : drawing(maxPictures) {}
    std::atomic<bool> stopped{false};
    WorkInFlight drawing;
    std::mutex mutex;
    std::condition_variable changed;
    quint64 finishedCount = 0;

    void finishOne() {
        {
            const std::lock_guard lock(mutex);
            ++finishedCount;
        }
        changed.notify_all();
    }
    quint64 finished() {
        const std::lock_guard lock(mutex);
        return finishedCount;
    }
    void waitPast(quint64 seen) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finishedCount != seen; });
    }
};

} // namespace

// Enough pictures in flight to keep every thread busy while the next glyph
// is fetched; the memory budget bounds them further where they are large.
int maxPicturesInFlight() {
    return 2 * workerThreadCount();
}

void exportFiles(const QList<ExportItem>& items, const ExportJobMaker& prepare,
                 const ExportHooks& hooks) {
    auto shared = std::make_shared<ExportShared>(maxPicturesInFlight());
    std::deque<PendingPicture> pending;
    const auto stopNow = [&] {
        if (!shared->stopped && hooks.stopRequested && hooks.stopRequested())
            shared->stopped = true;
        return shared->stopped.load();
    };
    // Until a picture finishes (or, in a window, anything happens).
    const auto waitForAFinish = [&](quint64 seen) {
        if (hooks.waitForProgress)
            hooks.waitForProgress();
        else
            shared->waitPast(seen);
    };
    // Reports in the order of the items, whichever thread finished first.
    const auto finishOldest = [&] {
        PendingPicture& oldest = pending.front();
        while (!ready(oldest.result)) {
            if (hooks.waitForProgress) {
                hooks.waitForProgress();
                stopNow();
            } else {
                oldest.result.wait();
            }
        }
        const PictureOutcome outcome = oldest.result.get();
        const ExportItem& item = *oldest.item;
        pending.pop_front();
        if (outcome && hooks.finished)
            hooks.finished(item, *outcome);
        stopNow();
    };

    for (const ExportItem& item : items) {
        if (stopNow())
            break;
        auto promise = std::make_shared<std::promise<PictureOutcome>>();
        if (!item.problem.isEmpty()) {
            promise->set_value(WriteResult::failed(WriteResult::Kind::NotDrawn, item.problem));
            pending.push_back({&item, promise->get_future()});
        } else {
            ExportJob job = prepare(item);
            // Room for it: report what is done, and wait while the pictures
            // under way fill the count or the memory.
            while (true) {
                const quint64 seen = shared->finished();
                while (!pending.empty() && ready(pending.front().result))
                    finishOldest();
                if (stopNow())
                    break;
                if (qsizetype(pending.size()) < maxPicturesInFlight() &&
                    shared->drawing.admits(job.workingBytes))
                    break;
                waitForAFinish(seen);
            }
            if (shared->stopped)
                break;
            pending.push_back({&item, promise->get_future()});
            shared->drawing.add(job.workingBytes);
            QThreadPool::globalInstance()->start(
                [job = std::move(job), promise, shared, wakeUp = hooks.wakeUp] {
                    // A picture whose turn comes after a stop is not begun.
                    if (shared->stopped)
                        promise->set_value(std::nullopt);
                    else
                        promise->set_value(job.run());
                    shared->drawing.remove(job.workingBytes);
                    shared->finishOne();
                    if (wakeUp)
                        wakeUp();
                });
        }
    }
    while (!pending.empty())
        finishOldest();
}

void exportPictures(const QList<ExportItem>& items, const GlyphSource& glyphs,
                    const PictureRequest& request, const ExportHooks& hooks) {
    exportFiles(
        items,
        [&](const ExportItem& item) -> ExportJob {
            auto prepared = std::make_shared<const PreparedPicture>(
                prepareStrokePicture(glyphs, item.character, request));
            const qint64 bytes =
                pictureWorkingBytes(prepared->layout.sheet.imageSize, request.type);
            return {[prepared, path = item.path, request] {
                        return writeStrokePicture(*prepared, path, request);
                    },
                    bytes};
        },
        hooks);
}

void exportAnimations(const QList<ExportItem>& items, const GlyphSource& glyphs,
                      const AnimationPieceSource& pieces, const AnimationRequest& request,
                      const ExportHooks& hooks) {
    exportFiles(
        items,
        [&](const ExportItem& item) -> ExportJob {
            const QString& ch = item.character;
            PieceSource piecesOfCharacter;
            if (pieces.pieces)
                piecesOfCharacter = [&](const CellPlacement& cell) {
                    return pieces.pieces(ch, cell);
                };
            auto glyph = std::make_shared<const AnimationClipGlyph>(animationClipGlyph(
                glyphs, ch, pieces.directions ? pieces.directions(ch) : QString(),
                piecesOfCharacter, request.clip));
            return {[glyph, path = item.path, request] {
                        return writeStrokeAnimation(*glyph, path, request);
                    },
                    animationWorkingBytes(request)};
        },
        hooks);
}

QStringList exportCharacters(const QStringList& texts) {
    QStringList characters;
    for (const QString& text : texts)
        for (const QString& character : splitCharacters(text))
            if (!character.trimmed().isEmpty())
                characters << character;
    return characters;
}

QString exportFileName(const QString& character, bool byCode, PictureType type) {
    return exportFileName(character, byCode, pictureExtension(type));
}

QString exportFileName(const QString& character, bool byCode, const QString& extension) {
    return (byCode ? HexCodeName(character) : character) + extension;
}

int runStrokeExport(const ExportOptions& options, const GlyphSource& glyphs,
                    const ExportCharacterLists& lists, QTextStream& errors,
                    const AnimationPieceSource& pieces) {
    // A folder that is not there yet is made, as scripts expect of an output
    // folder; another run writing into it is waited for.
    const OutputFolderLock folder(QStringLiteral("momiao-export"), options.outputFolder, true,
                                  errors);
    if (!folder.locked()) {
        errors << QStringLiteral("momiao-export: cannot write into the folder %1: %2\n")
                      .arg(QDir::toNativeSeparators(options.outputFolder), folder.problem());
        return 1;
    }
    const QDir target(options.outputFolder);
    const QList<uint> codes = lists.supported.toUcs4();
    const QSet<uint> supported(codes.begin(), codes.end());
    const QStringList characters =
        options.allCharacters == AllCharacters::Supported ? exportCharacters({lists.supported})
        : options.allCharacters == AllCharacters::Gb2312  ? exportCharacters({lists.gb2312})
                                                          : exportCharacters(options.texts);

    QList<ExportItem> items;
    items.reserve(characters.size());
    for (const QString& character : characters) {
        if (!supported.contains(singleCodePoint(character))) {
            const QString code =
                QStringLiteral("%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'));
            items.push_back(
                {character,
                 {},
                 QCoreApplication::translate(
                     "momiao-export", "U+%1 is not a supported character (这个汉字未被支持！)")
                     .arg(code.toUpper())});
        } else {
            items.push_back({character,
                             target.filePath(exportFileName(
                                 character, options.nameByCode,
                                 options.animation ? animationExtension(options.animation->type)
                                                   : pictureExtension(options.request.type))),
                             {}});
        }
    }

    int status = 0;
    int written = 0;
    int done = 0;
    ProgressLine progress(progressShown(options.progress),
                          options.animation ? QStringLiteral("files") : QStringLiteral("pictures"));
    progress.update(0, int(items.size()));
    std::optional<std::pair<QString, QString>> failure; // the first picture not written, and why
    ExportHooks hooks;
    // A file that cannot be written (a full disk) stops the export: the next
    // ones would fail the same way.
    hooks.stopRequested = [&failure] { return failure.has_value(); };
    hooks.finished = [&](const ExportItem& item, const WriteResult& result) {
        progress.update(++done, int(items.size()));
        if (result) {
            ++written;
            return;
        }
        status = 1;
        // A character that cannot be drawn is reported and the export goes
        // on; a file that cannot be written stops it.
        if (result.kind != WriteResult::Kind::NotDrawn) {
            if (!failure)
                failure.emplace(item.character, result.message);
            return;
        }
        progress.interrupt();
        errors << QStringLiteral("momiao-export: %1: %2\n")
                      .arg(item.character, oneLine(result.message));
        errors.flush();
    };
    if (options.animation)
        exportAnimations(items, glyphs, pieces, *options.animation, hooks);
    else
        exportPictures(items, glyphs, options.request, hooks);
    progress.interrupt();
    if (failure)
        errors << QStringLiteral("momiao-export: %1: %2; stopped with %3 pictures written\n")
                      .arg(failure->first, oneLine(failure->second))
                      .arg(written);
    return status;
}

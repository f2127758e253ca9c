// SPDX-License-Identifier: MIT
#include "output/StrokeExport.h"

#include "assets/TextCharacters.h"
#include "output/HexCodeName.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace {

struct PendingPicture {
    const ExportItem* item;
    std::future<WriteResult> result;
};

bool ready(const std::future<WriteResult>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// Enough pictures in flight to keep every thread busy while the next glyph
// is fetched, few enough that memory stays flat over all characters.
int maxPicturesInFlight() {
    return 2 * std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

void exportFiles(const QList<ExportItem>& items, const ExportJobMaker& prepare,
                 const ExportHooks& hooks) {
    std::deque<PendingPicture> pending;
    // Reports in the order of the items, whichever thread finished first.
    auto finishOldest = [&] {
        PendingPicture& oldest = pending.front();
        if (hooks.waitForProgress)
            while (!ready(oldest.result))
                hooks.waitForProgress();
        const WriteResult result = oldest.result.get();
        const ExportItem& item = *oldest.item;
        pending.pop_front();
        if (hooks.finished)
            hooks.finished(item, result);
    };

    for (const ExportItem& item : items) {
        if (hooks.stopRequested && hooks.stopRequested())
            break;
        auto promise = std::make_shared<std::promise<WriteResult>>();
        pending.push_back({&item, promise->get_future()});
        if (!item.problem.isEmpty()) {
            promise->set_value(WriteResult::failed(WriteResult::Kind::NotDrawn, item.problem));
        } else {
            QThreadPool::globalInstance()->start(
                [job = prepare(item), promise, wakeUp = hooks.wakeUp] {
                    promise->set_value(job());
                    if (wakeUp)
                        wakeUp();
                });
        }
        while (qsizetype(pending.size()) >= maxPicturesInFlight())
            finishOldest();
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
            return [prepared, path = item.path, request] {
                return writeStrokePicture(*prepared, path, request);
            };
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
            return [glyph, path = item.path, request] {
                return writeStrokeAnimation(*glyph, path, request);
            };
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
    // A folder that is not there yet is made, as scripts expect of an output folder.
    QDir().mkpath(options.outputFolder);
    const QFileInfo folder(options.outputFolder);
    if (!folder.isDir() || !folder.isWritable()) {
        errors << QStringLiteral("momiao-export: cannot write into the folder %1\n")
                      .arg(QDir::toNativeSeparators(options.outputFolder));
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
                 QStringLiteral("U+%1 is not a supported character (这个汉字未被支持！)")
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

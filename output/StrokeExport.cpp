// SPDX-License-Identifier: MIT
#include "output/StrokeExport.h"

#include "output/HexCodeName.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <deque>
#include <future>
#include <memory>

namespace {

struct PendingPicture {
    QString character;
    std::future<QString> problem;
};

// Enough pictures in flight to keep every thread busy while the next glyph
// is fetched, few enough that memory stays flat over all characters.
int maxPending() {
    return 2 * std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

} // namespace

QStringList exportCharacters(const QStringList& texts) {
    QStringList characters;
    for (const QString& text : texts)
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length - 1;
            if (!character.trimmed().isEmpty())
                characters << character;
        }
    return characters;
}

int runStrokeExport(const ExportOptions& options, const GlyphSource& glyphs,
                    const QString& supportedCharacters, QTextStream& errors) {
    // A folder that is not there yet is made, as scripts expect of an output folder.
    QDir().mkpath(options.outputFolder);
    const QFileInfo folder(options.outputFolder);
    if (!folder.isDir() || !folder.isWritable()) {
        errors << QStringLiteral("momiao-export: cannot write into the folder %1\n")
                      .arg(QDir::toNativeSeparators(options.outputFolder));
        return 1;
    }
    const QDir target(options.outputFolder);
    const QSet<QChar> supported(supportedCharacters.begin(), supportedCharacters.end());
    const QStringList characters = options.allCharacters ? exportCharacters({supportedCharacters})
                                                         : exportCharacters(options.texts);

    int status = 0;
    std::deque<PendingPicture> pending;
    // Reports in the order of the characters, whichever thread finished first.
    auto finishOldest = [&] {
        PendingPicture& oldest = pending.front();
        const QString problem = oldest.problem.get();
        if (!problem.isEmpty()) {
            errors << QStringLiteral("momiao-export: %1: %2\n")
                          .arg(oldest.character,
                               QString(problem).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            status = 1;
        }
        pending.pop_front();
    };

    for (const QString& character : characters) {
        auto promise = std::make_shared<std::promise<QString>>();
        pending.push_back({character, promise->get_future()});
        if (character.size() != 1 || !supported.contains(character.front())) {
            const QString code =
                QStringLiteral("%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'));
            promise->set_value(
                QStringLiteral("U+%1 is not a supported character (这个汉字未被支持！)")
                    .arg(code.toUpper()));
        } else {
            const QString name = options.nameByCode ? HexCodeName(character) : character;
            const QString path = target.filePath(name + pictureExtension(options.request.type));
            auto prepared = std::make_shared<const PreparedPicture>(
                prepareStrokePicture(glyphs, character, options.request));
            QThreadPool::globalInstance()->start(
                [prepared, promise, path, request = options.request] {
                    promise->set_value(writeStrokePicture(*prepared, path, request));
                });
        }
        while (qsizetype(pending.size()) >= maxPending())
            finishOldest();
    }
    while (!pending.empty())
        finishOldest();
    return status;
}

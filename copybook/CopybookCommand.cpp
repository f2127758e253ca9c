// SPDX-License-Identifier: MIT
#include "copybook/CopybookCommand.h"

#include "assets/AssetLoading.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookPdf.h"
#include "copybook/CopybookText.h"
#include "copybook/CopybookTexts.h"
#include "copybook/PageNumberFont.h"
#include "output/FolderPath.h"
#include "output/OutputLock.h"
#include "strokes/FontGlyphSource.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

namespace {

// The pages done as a bar on standard error, when it is shown; nothing to cancel.
class ProgressLinePages final : public PageProgress {
public:
    explicit ProgressLinePages(ProgressChoice choice)
        : m_line(progressShown(choice), QStringLiteral("pages")) {}
    void setPagesDone(int done, int total) override { m_line.update(done, total); }
    bool wasCancelled() override { return false; }
    // Ends the bar's line before the reports.
    void finish() { m_line.interrupt(); }

private:
    ProgressLine m_line;
};

std::unique_ptr<CopybookPages> makePages(const CopybookCommandOptions& options,
                                         const PrivateFonts& fonts) {
    if (options.kind != CopybookKind::Chinese)
        return std::make_unique<LetterPages>(options.letters, fonts, PageFileGridInset);
    // Each page fetches its glyphs as it is drawn, on the threads that draw.
    auto glyphs = std::make_shared<const FontGlyphSource>(fonts, SheetStrokeFontFamily);
    return std::make_unique<ChineseCopybookPages>(std::move(glyphs), letterFontPageNumbers(fonts),
                                                  options.text, options.chinese,
                                                  options.screenPointsPerPixel);
}

QString titleOf(const CopybookCommandOptions& options) {
    return options.kind == CopybookKind::Chinese ? chineseCopybookTitle()
                                                 : letterCopybookTitle(options.letters.type);
}

// The glyph size that a screen of few dots per inch asks for may not fit on
// A4: the pages then have the largest that does, and the user is told.
void noteGlyphsShrunkToFit(const CopybookCommandOptions& options, QTextStream& errors) {
    const double pointsPerPixel = options.screenPointsPerPixel;
    const bool chinese = options.kind == CopybookKind::Chinese;
    const ChineseCopybookLayout layout =
        chineseCopybookLayout(pointsPerPixel, wholeA4Points(), options.chinese.pinyinGrid);
    const LetterPageType type = options.letters.type;
    if (chinese ? layout.shrunkToFit : letterGlyphsShrunkToFit(type, pointsPerPixel))
        errors << QStringLiteral("momiao-copybook: the glyphs of a %1-dpi screen would not fit "
                                 "on A4: they are drawn at %2 points\n")
                      .arg(qRound(72 / pointsPerPixel))
                      .arg(chinese ? layout.emSize : letterGlyphSize(type, pointsPerPixel));
}

// The characters of a Chinese copybook's text that have no stroke data,
// each once, in the order of the text.
QStringList charactersWithoutStrokes(const CopybookCommandOptions& options,
                                     const PrivateFonts& fonts) {
    QStringList missing;
    if (options.kind != CopybookKind::Chinese)
        return missing;
    const FontGlyphSource glyphs(fonts, SheetStrokeFontFamily);
    const int em = chineseCopybookLayout(options.screenPointsPerPixel, wholeA4Points(),
                                         options.chinese.pinyinGrid)
                       .emSize;
    for (const CopybookCharacter& character : copybookCharacters(options.text)) {
        int zx = 0;
        int zy = 0;
        if (!missing.contains(character.character) &&
            glyphs.strokeCount(character.character, em, zx, zy) < 1)
            missing << character.character;
    }
    return missing;
}

// One line per report, as scripts read standard error.
template <typename Run>
int report(const Run& run, QTextStream& errors, const QStringList& withoutStrokes) {
    if (run.strokeDataMissing)
        errors << "momiao-copybook: " << noStrokeDataMessage() << " ("
               << (withoutStrokes.isEmpty() ? QStringLiteral("some characters")
                                            : withoutStrokes.join(u' '))
               << ": drawn with their grid only)\n";
    if (!run.failure) {
        errors << "momiao-copybook: "
               << QString(run.failure.message).replace(QLatin1Char('\n'), u' ') << "\n";
        return 1;
    }
    return run.strokeDataMissing ? CopybookNoStrokeDataStatus : 0;
}

} // namespace

int runCopybookCommand(const CopybookCommandOptions& options, const PrivateFonts& fonts,
                       QTextStream& errors) {
    noteGlyphsShrunkToFit(options, errors);
    const std::unique_ptr<CopybookPages> pages = makePages(options, fonts);
    ProgressLinePages progress(options.progress);
    // One run at a time writes into a folder: another is waited for.
    const OutputFolderLock lock(QStringLiteral("momiao-copybook"),
                                options.pdf ? QFileInfo(options.out).absolutePath() : options.out,
                                !options.pdf, errors);
    if (!lock.locked()) {
        errors << "momiao-copybook: " << QDir::toNativeSeparators(options.out) << ": "
               << (options.pdf ? QString() : QStringLiteral("the folder cannot be made: "))
               << lock.problem() << "\n";
        return 1;
    }
    if (options.pdf) {
        const CopybookPdfRun run =
            writeCopybookPdf(*pages, options.out, titleOf(options), progress);
        progress.finish();
        return report(run, errors, charactersWithoutStrokes(options, fonts));
    }
    const QString folder = withTrailingSeparator(options.out);
    const EarlierPageFiles earlier = findEarlierPageFiles(folder, options.type, pages->pageCount());
    // A page whose name a folder (or anything but a file) already has would
    // fail only once the pages before it were written over.
    for (int page = 1; page <= pages->pageCount(); ++page) {
        const QFileInfo taken(copybookPagePath(folder, page, options.type));
        if (taken.exists() && !taken.isFile()) {
            errors << "momiao-copybook: " << QDir::toNativeSeparators(taken.filePath())
                   << " is not a file: no page is written\n";
            return 1;
        }
    }
    if (!earlier.isEmpty() && !options.force) {
        errors << "momiao-copybook: " << QDir::toNativeSeparators(options.out)
               << " holds page pictures of an earlier run: "
               << QStringList(earlier.replaced + earlier.beyond).join(QLatin1Char(' '))
               << " (--force replaces them)\n";
        return 1;
    }
    PageFilesRun run =
        writeCopybookPageFiles(*pages, folder, options.type, options.resolution, progress);
    progress.finish();
    if (run.complete())
        run.failure = removePageFiles(earlier.beyond);
    return report(run, errors, charactersWithoutStrokes(options, fonts));
}

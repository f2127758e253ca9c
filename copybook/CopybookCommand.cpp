// SPDX-License-Identifier: MIT
#include "copybook/CopybookCommand.h"

#include "assets/AssetLoading.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookPdf.h"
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

// A script waits for the whole run: nothing to show, nothing to cancel.
class NoProgress final : public PageProgress {
public:
    void setPagesDone(int, int) override {}
    bool wasCancelled() override { return false; }
};

std::unique_ptr<CopybookPages> makePages(const CopybookCommandOptions& options,
                                         const PrivateFonts& fonts) {
    if (options.kind != CopybookKind::Chinese)
        return std::make_unique<LetterPages>(options.letters, fonts, PageFileGridInset);
    const FontGlyphSource glyphs(fonts, SheetStrokeFontFamily);
    return std::make_unique<ChineseCopybookPages>(glyphs, letterFontPageNumbers(fonts),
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

// One line per report, as scripts read standard error.
template <typename Run> int report(const Run& run, QTextStream& errors) {
    if (run.strokeDataMissing)
        errors << "momiao-copybook: " << noStrokeDataMessage()
               << " (some characters are drawn without glyph)\n";
    if (!run.failure) {
        errors << "momiao-copybook: "
               << QString(run.failure.message).replace(QLatin1Char('\n'), u' ') << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runCopybookCommand(const CopybookCommandOptions& options, const PrivateFonts& fonts,
                       QTextStream& errors) {
    noteGlyphsShrunkToFit(options, errors);
    const std::unique_ptr<CopybookPages> pages = makePages(options, fonts);
    NoProgress progress;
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
    if (options.pdf)
        return report(writeCopybookPdf(*pages, options.out, titleOf(options), progress), errors);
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
    if (run.complete())
        run.failure = removePageFiles(earlier.beyond);
    return report(run, errors);
}

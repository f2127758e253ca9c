// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/HeadlessProcess.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

// Poppler's tools read back the PDFs the program writes.

// The value of one field of pdfinfo's report ("Pages", "Title", …); empty
// when pdfinfo cannot read the file or has no such field.
inline QString pdfInfoField(const QString& path, const QString& field) {
    const HeadlessRun run = runHeadless(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(run.standardOutput);
    return run.exitCode == 0 && match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The fonts pdffonts lists, one line each, without its two heading lines;
// {"unreadable"} when it cannot read the file.
inline QStringList pdfFonts(const QString& path) {
    const HeadlessRun run = runHeadless(QStringLiteral("pdffonts"), {path});
    if (run.exitCode != 0)
        return {QStringLiteral("unreadable")};
    return run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

// The fonts pdffonts lists other than those of a text layer: Type 3 fonts
// whose glyphs are the file's own, with a map to Unicode.
inline QStringList pdfFontsBesidesTextLayers(const QString& path) {
    static const QRegularExpression textLayerFont(
        QStringLiteral("^\\[none\\]\\s+Type 3\\s+Custom\\s+yes\\s+no\\s+yes\\s+\\d+\\s+0$"));
    QStringList others = pdfFonts(path);
    others.removeIf([](const QString& font) { return textLayerFont.match(font).hasMatch(); });
    return others;
}

// The pictures pdfimages lists, one line each, without its two heading
// lines; {"unreadable"} when it cannot read the file.
inline QStringList pdfImages(const QString& path) {
    const HeadlessRun run =
        runHeadless(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (run.exitCode != 0)
        return {QStringLiteral("unreadable")};
    return run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

// Page `page` of the PDF rasterised by pdftoppm at `dpi`; null on failure.
inline QImage rasterisedPdfPage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    const HeadlessRun run =
        runHeadless(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                     QStringLiteral("-l"), number, QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), path, prefix});
    return run.exitCode == 0 ? QImage(prefix + QStringLiteral(".png")) : QImage();
}

// Two pictures of one size laid on white.
inline QImage onWhite(const QImage& image) {
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, image);
    return white;
}

// The share (0 … 1) of `block` × `block` squares of two pictures of one
// size whose mean colours differ by more than `tolerance` in some channel,
// both laid on white; 1 when the sizes differ. Two rasterisers smooth the
// edges of one drawing in their own ways (one pixel of partial cover more
// or less), which the mean of a square absorbs, while a shape that is
// missing, moved by a square or more, or drawn at another size is not.
inline double shareOfDifferingBlocks(const QImage& a, const QImage& b, int block, int tolerance) {
    if (a.size() != b.size() || a.isNull())
        return 1;
    const QImage first = onWhite(a);
    const QImage second = onWhite(b);
    const int columns = first.width() / block;
    const int rows = first.height() / block;
    qint64 differing = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            int sums[3] = {0, 0, 0};
            for (int y = row * block; y < (row + 1) * block; ++y) {
                const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
                const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
                for (int x = column * block; x < (column + 1) * block; ++x) {
                    sums[0] += qRed(one[x]) - qRed(other[x]);
                    sums[1] += qGreen(one[x]) - qGreen(other[x]);
                    sums[2] += qBlue(one[x]) - qBlue(other[x]);
                }
            }
            const int most = std::max({std::abs(sums[0]), std::abs(sums[1]), std::abs(sums[2])});
            differing += most > tolerance * block * block;
        }
    return double(differing) / (qint64(columns) * rows);
}

// The text of each page of the PDF as a reader extracts it, its lines
// trimmed and joined by "|", the empty ones left out: pdftotext's in its
// reading order, or with `mupdf` MuPDF's; {"unreadable"} when the tool
// fails or complains.
inline QStringList pdfPageTexts(const QString& path, bool mupdf = false) {
    // -N: MuPDF as Debian builds it warns of the colour management it
    // lacks, whatever the file; the text needs none.
    const HeadlessRun run =
        mupdf ? runHeadless(QStringLiteral("mutool"),
                            {QStringLiteral("draw"), QStringLiteral("-N"), QStringLiteral("-q"),
                             QStringLiteral("-F"), QStringLiteral("txt"), QStringLiteral("-o"),
                             QStringLiteral("-"), path})
              : runHeadless(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (run.exitCode != 0 || !run.standardError.isEmpty())
        return {QStringLiteral("unreadable")};
    QStringList pages;
    for (const QString& page : run.standardOutput.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        pages.append(lines.join(QLatin1Char('|')));
    }
    // Both end every page with a form feed.
    if (pages.size() > 1 && pages.constLast().isEmpty())
        pages.removeLast();
    return pages;
}

// What qpdf --check and mutool info find wrong with the PDF, each tool's
// complaints on a line; empty when both read it cleanly.
inline QString pdfStructureFaults(const QString& path) {
    QString faults;
    const HeadlessRun qpdf = runHeadless(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (qpdf.exitCode != 0 || !qpdf.standardError.isEmpty() ||
        !qpdf.standardOutput.contains(QStringLiteral("No syntax or stream encoding errors found")))
        faults += QStringLiteral("qpdf: ") + qpdf.standardError + qpdf.standardOutput;
    const HeadlessRun mutool =
        runHeadless(QStringLiteral("mutool"), {QStringLiteral("info"), path});
    if (mutool.exitCode != 0 || !mutool.standardError.isEmpty())
        faults += QStringLiteral("mutool: ") + mutool.standardError;
    return faults;
}

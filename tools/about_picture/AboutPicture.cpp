// SPDX-License-Identifier: MIT
#include "tools/about_picture/AboutPicture.h"

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "strokes/GlyphModel.h"

#include <QPainter>

namespace {

// Draws two characters one above the other, each as a block with the whole character on the left
// and its strokes building up on the right. The caller supplies outlines as a function, and the
// number of closed sub-paths in an outline decides how many step cells a block has and so how high
// it is. drawAboutPicture() adds up the heights first to centre the pair, then lets
// drawCharacter() place the cells and drawCell() fill them. The sizes below are pixels and depend
// on one another: a change to one can push cells over the edge.
constexpr QSize PictureSize{450, 271};
constexpr int BigCell = 100; // the whole character
constexpr int StepCell = 48; // one more stroke in each
constexpr int Gap = 4;
constexpr int StepsPerRow = 6;
constexpr int BlockGap = 10; // between the two characters
constexpr int Margin = 12;

const QColor Paper(0xFF, 0xFB, 0xF0);
const QColor Ink(0x20, 0x20, 0x20);
const QColor NewStroke(0xD0, 0x20, 0x20);
const QColor GridLine(0xE0, 0x80, 0x80);

void drawGrid(QPainter& painter, const QRectF& cell) {
    painter.setBrush(Qt::white);
    painter.setPen(QPen(GridLine, 1.2));
    painter.drawRect(cell);
    painter.setPen(QPen(GridLine, 0.8, Qt::DashLine));
    painter.drawLine(QPointF(cell.center().x(), cell.top()),
                     QPointF(cell.center().x(), cell.bottom()));
    painter.drawLine(QPointF(cell.left(), cell.center().y()),
                     QPointF(cell.right(), cell.center().y()));
}

// The strokes of a character filled up to `last`, which is drawn in red
// when `highlightLast`, centred on their ink in `cell`.
void drawCell(QPainter& painter, const CharacterOutline& outline, const QString& character,
              const QRectF& cell, qsizetype last, bool highlightLast) {
    drawGrid(painter, cell);
    // Truncated to whole pixels: a cell of 48 gives 40.32, so an em of 40.
    const int em = int(cell.width() * 0.84);
    const QPainterPath glyph = outline(character, em);
    // Centres the ink, not the line box. The bounds are those of the whole glyph even when few
    // strokes are drawn, so strokes keep their place from step to step.
    const QPointF shift = cell.center() - glyph.boundingRect().center();
    const QList<QPainterPath> strokes = strokeSubpaths(glyph.translated(shift));
    painter.setPen(Qt::NoPen);
    // `last` is inclusive; -1 leaves the bare grid, and a value past the end draws the strokes
    // there are.
    for (qsizetype i = 0; i <= last && i < strokes.size(); ++i) {
        painter.setBrush(highlightLast && i == last ? NewStroke : Ink);
        painter.drawPath(strokes[i]);
    }
}

qsizetype strokeCount(const CharacterOutline& outline, const QString& character) {
    return subpathCount(outline(character, StepCell));
}

int rowsFor(qsizetype steps) {
    // Rounds up: 12 steps give 17 / 6 = 2 rows, 13 give 18 / 6 = 3.
    return int((steps + StepsPerRow - 1) / StepsPerRow);
}
int blockHeight(qsizetype steps) {
    // The last row has no gap below it: 3 rows take 3 * 52 - 4 = 152. One row takes 48, so there
    // the big cell's 100 decides.
    return qMax(BigCell, rowsFor(steps) * (StepCell + Gap) - Gap);
}

// The whole character on the left, its steps on the right; returns the
// height of the block.
int drawCharacter(QPainter& painter, const CharacterOutline& outline, const QString& character,
                  int top) {
    const qsizetype steps = strokeCount(outline, character);
    const int height = blockHeight(steps);
    drawCell(painter, outline, character,
             QRectF(Margin, top + (height - BigCell) / 2, BigCell, BigCell), steps - 1, false);
    // Sets the steps against the right margin: 450 - 12 - 312 + 4 = 130, and six cells from there
    // end at 438. The big cell ends at 112.
    const int stepsLeft = PictureSize.width() - Margin - StepsPerRow * (StepCell + Gap) + Gap;
    // Centres the rows in the block; a single row in a height of 100 starts 26 down.
    const int stepsTop = top + (height - (rowsFor(steps) * (StepCell + Gap) - Gap)) / 2;
    for (qsizetype step = 0; step < steps; ++step) {
        const QRectF cell(stepsLeft + (step % StepsPerRow) * (StepCell + Gap),
                          stepsTop + (step / StepsPerRow) * (StepCell + Gap), StepCell, StepCell);
        drawCell(painter, outline, character, cell, step, true);
    }
    return height;
}

} // namespace

CharacterOutline loadPictureFont(PrivateFonts& fonts) {
    LoadStrokeFonts(fonts, AboutPictureFontFamily, QStringLiteral("ZQJ_KaiTi_DH"));
    // The function keeps a reference to `fonts`, so `fonts` must outlive it and its copies.
    return [&fonts](const QString& character, int emSize) {
        return glyphOutline(fonts, AboutPictureFontFamily, character, emSize);
    };
}

QImage drawAboutPicture(const CharacterOutline& outline) {
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString first = QStringLiteral("墨");
    const QString second = QStringLiteral("苗");
    const int total = blockHeight(strokeCount(outline, first)) + BlockGap +
                      blockHeight(strokeCount(outline, second));
    // With blocks of 152 and 100 the total is 262, which leaves 4 pixels above the first.
    int top = (PictureSize.height() - total) / 2;
    top += drawCharacter(painter, outline, first, top) + BlockGap;
    drawCharacter(painter, outline, second, top);
    return image;
}

// SPDX-License-Identifier: MIT
#include "strokes/StrokeAnimation.h"

#include "app/ImageBox.h"
#include "app/SharedState.h"
#include "strokes/MovingDisplayLayout.h"
#include "strokes/PacedReveal.h"
#include "strokes/PieceReveal.h"

#include <QPointer>

void AnimateCharacter(ImageBox* target, const QString& ch, const QString& directions,
                      SharedState& state, const AnimationSettings& settings) {
    if (!target || ch.isEmpty() || directions.isEmpty())
        return;
    state.AnimationStop = false;
    if (settings.holdsMainQuery)
        state.QueryFinished = false;
    const QList<int> numbers = directionNumbers(directions);
    state.RevealDelay = AnimationRevealDelay;

    if (settings.fillContainer)
        settings.fillContainer();
    QImage& picture = target->freshPicture();
    const CellPlacement cell = animationCell(picture.width(), picture.height());
    if (cell.emSize < 1 || !state.PrivateFonts)
        return; // no room for a glyph: the view stays blank

    // Every path is built before the first line is revealed: closing the
    // window releases the fonts while this loop may still be on the stack.
    const QList<QPainterPath> pieces = animationPieces(*state.PrivateFonts, state.StrokeFontFamily,
                                                       state.AnimFontFamily, ch, cell);

    // Events run between lines, and one of them may clear the picture for
    // another display (which may even be a new animation that clears the stop
    // flag again): from then on this animation must not draw.
    const QPointer<ImageBox> view(target);
    const quint64 generation = target->pictureGeneration();
    PacedReveal host(
        target,
        [&state, view, generation] {
            return state.AnimationStop || view->pictureGeneration() != generation;
        },
        state.RevealDelay);
    revealGlyph(picture, cell, pieces, numbers, settings.gridStyle, settings.lineStyle, host);
}

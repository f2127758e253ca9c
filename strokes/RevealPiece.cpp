// SPDX-License-Identifier: MIT
#include "strokes/RevealPiece.h"

#include <QImage>

namespace {

struct LineWalk {
    bool columns;  // walk columns (x) rather than rows (y)
    int first;     // coordinate of the first line
    int step;      // +1 or -1
    int count;     // number of lines
    int spanStart; // the other coordinate's range within a line
    int spanEnd;
};

bool walkFor(const QRect& bounds, int direction, LineWalk& walk) {
    const int x = bounds.x(), y = bounds.y(), w = bounds.width(), h = bounds.height();
    switch (static_cast<RevealDirection>(direction)) {
    case RevealDirection::LeftToRight:
        walk = {true, x, 1, w + 1, y, y + h};
        break;
    case RevealDirection::TopToBottom:
        walk = {false, y, 1, h + 1, x, x + w};
        break;
    case RevealDirection::RightToLeft:
        walk = {true, x + w, -1, w + 1, y, y + h};
        break;
    case RevealDirection::BottomToTop:
        walk = {false, y + h, -1, h + 1, x, x + w};
        break;
    default:
        return false;
    }
    return walk.count > 0 && walk.spanEnd >= walk.spanStart;
}

bool masked(const QImage& mask, int x, int y) {
    return reinterpret_cast<const QRgb*>(mask.constScanLine(y))[x] != 0;
}

} // namespace

bool RevealPiece(QImage& target, const QRect& bounds, const QImage& mask, int direction,
                 RevealHost& host) {
    LineWalk walk;
    if (!walkFor(bounds, direction, walk))
        return true;
    Q_ASSERT(mask.depth() == 32);
    // Lines and pixels outside either picture have nothing to reveal.
    const QRect inside = target.rect() & mask.rect();
    for (int i = 0, line = walk.first; i < walk.count; ++i, line += walk.step) {
        const QRect lineRect =
            walk.columns ? QRect(line, walk.spanStart, 1, walk.spanEnd - walk.spanStart + 1)
                         : QRect(walk.spanStart, line, walk.spanEnd - walk.spanStart + 1, 1);
        const QRect visible = lineRect & inside;
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            for (int x = visible.left(); x <= visible.right(); ++x)
                if (masked(mask, x, y))
                    target.setPixel(x, y, RevealedPixel);
        if (!host.lineDone(visible, line % 3 == 0))
            return false;
    }
    return true;
}

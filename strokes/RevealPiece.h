// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

class QImage;

// The colour of revealed pixels: pure blue.
inline constexpr QRgb RevealedPixel = 0xFF0000FF;

// What the reveal needs from the display it draws into.
class RevealHost {
public:
    virtual ~RevealHost() = default;
    // Shows the changed part of the picture.
    virtual void repaint(const QRect& changed) = 0;
    // A line has been revealed: show it, pause when `pause` asks for the
    // animation's pause, and let pending events run. False when the animation
    // has been told to stop.
    virtual bool lineDone(const QRect& line, bool pause) = 0;
};

// Reveal directions, the digits of a character's direction string.
enum class RevealDirection { LeftToRight = 1, TopToBottom = 2, RightToLeft = 3, BottomToTop = 4 };

// Uncovers one animation piece of `target` line by line: every pixel of the
// line that is not 0 in `mask` (a 32-bit picture of the target's size, so
// anti-aliased edge pixels count too) turns pure blue. `bounds` is the piece's
// bounding box in whole pixels; the lines walked run from its near edge to its
// far edge, both included (bounds.width() + 1 columns or bounds.height() + 1
// rows). Pauses after every line whose coordinate is a multiple of 3. A
// direction outside 1 to 4 reveals nothing. False when the host said stop.
bool RevealPiece(QImage& target, const QRect& bounds, const QImage& mask, int direction,
                 RevealHost& host);

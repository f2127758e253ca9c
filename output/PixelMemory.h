// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// A bitmap over pixel memory that the pictures and pages of a run hand on to
// one another: what a finished picture gives back, the next one of about
// its size uses again without fresh pages, and what is kept besides the
// bitmaps in use stays within the working-memory budget. Null when memory
// runs out.
QImage pooledImage(int width, int height, QImage::Format format);

// The pool's memory kept for reuse, no bitmap using it.
qint64 keptPixelMemory();

// Large allocations go back to the system when freed, so memory that many
// threads used once is not kept by each of them; call once, first thing.
void returnLargeAllocationsToTheSystem();

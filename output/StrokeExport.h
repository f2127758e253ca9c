// SPDX-License-Identifier: MIT
#pragma once

#include "output/ExportOptions.h"

#include <QTextStream>

// Writes the pictures that `options` ask for into its folder (made when it
// does not exist) and reports
// every character that is not among `supportedCharacters` (the ordered list
// of all of them) and every picture that could not be written to `errors`.
// Glyphs are fetched on the calling thread; drawing and encoding run on the
// global thread pool. Returns the exit status: 0 when all was written.
int runStrokeExport(const ExportOptions& options, const GlyphSource& glyphs,
                    const QString& supportedCharacters, QTextStream& errors);

// The characters of the texts, white space dropped, one entry per code point.
QStringList exportCharacters(const QStringList& texts);

// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookOptions.h"

class PrivateFonts;
class QTextStream;

// momiao-copybook's run: makes the pages with `fonts` (the stroke fonts and
// the letter font loaded) and writes them as `options` say, reporting on
// `errors`. Returns the exit status: 0 when every page was written, 1 when
// a file could not be, CopybookNoStrokeDataStatus when every page was
// written but some characters had no stroke data (named once on `errors`).
inline constexpr int CopybookNoStrokeDataStatus = 3;

int runCopybookCommand(const CopybookCommandOptions& options, const PrivateFonts& fonts,
                       QTextStream& errors);

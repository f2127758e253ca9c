// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/ChineseCopybookSettings.h"
#include "copybook/LetterPage.h"
#include "output/CommandLineChoices.h"
#include "output/PictureFormat.h"
#include "output/ProgressLine.h"

#include <QStringList>

// Which copybook tab's pages momiao-copybook makes.
enum class CopybookKind { Chinese, Letters, Digits };

// What momiao-copybook was asked to do.
struct CopybookCommandOptions {
    CopybookKind kind = CopybookKind::Chinese;
    QString text;                      // the tab's sample text unless given
    QString out = QStringLiteral("."); // a folder, or a file ending in .pdf
    bool pdf = false;                  // `out` names one PDF file
    bool force = false; // page pictures may replace and remove those of an earlier run
    PictureType type = PictureType::Jpg; // of the page pictures
    PictureResolution resolution = PictureResolution::Dpi300;
    ChineseCopybookSettings chinese;                // for --kind chinese
    LetterPageSettings letters;                     // for --kind letters and digits, text set
    double screenPointsPerPixel = 0.75;             // the screen's, which sets the glyph size
    ProgressChoice progress = ProgressChoice::Auto; // --quiet, --progress
};

using CopybookArguments = ToolArguments<CopybookCommandOptions>;

// Parses the arguments after the program name.
CopybookArguments parseCopybookArguments(const QStringList& arguments);

QString copybookUsage();

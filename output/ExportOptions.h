// SPDX-License-Identifier: MIT
#pragma once

#include "output/CommandLineChoices.h"
#include "output/ProgressLine.h"
#include "output/StrokeAnimationFile.h"
#include "output/StrokePicture.h"

#include <QStringList>
#include <optional>

// Which whole list of characters momiao-export writes in place of a text.
enum class AllCharacters {
    No,
    Gb2312,    // --all: the 6763 characters of GB 2312
    Supported, // --all-supported: every supported character
};

// What momiao-export was asked to do.
struct ExportOptions {
    PictureRequest request; // the tab's defaults unless set
    QString outputFolder = QStringLiteral(".");
    bool nameByCode = false;                         // "以字的Unicode码命名"
    AllCharacters allCharacters = AllCharacters::No; // in code point order
    QStringList texts;                               // the characters to write, white space skipped
    // --animation: animation files instead of pictures, in the look above.
    std::optional<AnimationRequest> animation;
    ProgressChoice progress = ProgressChoice::Auto; // --quiet, --progress
};

using ExportArguments = ToolArguments<ExportOptions>;

// Parses the arguments after the program name.
ExportArguments parseExportArguments(const QStringList& arguments);

QString exportUsage();

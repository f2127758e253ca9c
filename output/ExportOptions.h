// SPDX-License-Identifier: MIT
#pragma once

#include "output/CommandLineChoices.h"
#include "output/StrokeAnimationFile.h"
#include "output/StrokePicture.h"

#include <QStringList>
#include <optional>

// What momiao-export was asked to do.
struct ExportOptions {
    PictureRequest request; // the tab's defaults unless set
    QString outputFolder = QStringLiteral(".");
    bool nameByCode = false;    // "以字的Unicode码命名"
    bool allCharacters = false; // all supported characters in their stored order
    QStringList texts;          // the characters to write, white space skipped
    // --animation: animation files instead of pictures, in the look above.
    std::optional<AnimationRequest> animation;
};

using ExportArguments = ToolArguments<ExportOptions>;

// Parses the arguments after the program name.
ExportArguments parseExportArguments(const QStringList& arguments);

QString exportUsage();

// SPDX-License-Identifier: MIT
#pragma once

#include "assets/PrivateFonts.h"
#include "assets/StrokeTypeTable.h"
#include "assets/SupportedChars.h"
#include "strokes/MovingDisplayContext.h"

#include <QString>
#include <memory>

// What the main window's four tabs share, with its initial values: the
// embedded fonts and tables, the screen's scale and the folders. The main
// window owns the one instance and lends it to its tabs.
struct SharedState {
    // Font families and embedded assets, loaded while the main window is created
    // and released when it closes.
    QString StrokeFontFamily;
    QString AnimFontFamily;
    std::unique_ptr<::PrivateFonts> PrivateFonts;
    int PinyinFontHandle = -1; // -1: the pinyin font is not registered
    std::unique_ptr<::SupportedChars> SupportedChars;
    std::unique_ptr<::StrokeTypeTable> StrokeTypeTable;

    // Screen pixels and points, from the screen's pixels per inch.
    double PointsPerPixel = 0;
    double PixelsPerPoint = 0;

    // Folder for temporary page pictures, ending in a separator, of this user
    // alone; empty when none could be made, and then the problem to tell.
    QString TempPicDir;
    QString TempPicDirProblem;

    // The folder the user last chose for pictures, PDFs and word lists.
    QString LastChosenFolder;

    // What the moving displays need of this state.
    MovingDisplayFonts movingDisplayFonts() const {
        return {PrivateFonts.get(), StrokeFontFamily, AnimFontFamily, PointsPerPixel,
                PixelsPerPoint};
    }
};

// SPDX-License-Identifier: MIT
#pragma once

#include "assets/PrivateFonts.h"
#include "assets/StrokeTypeTable.h"
#include "assets/SupportedChars.h"
#include "strokes/MovingDisplayContext.h"
#include "windows/FullScreenLink.h"

#include <QString>
#include <QStringList>
#include <memory>

// The state that the main window and the parts of the program built on it
// share, with its initial values. The main window owns the one instance.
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

    // Stroke-order display.
    QString CurrentChar;
    bool StopRequested = false; // the main window is closing: queries do nothing
    bool AnimationStop = true;  // set to make a running animation stop
    bool QueryFinished = true;
    int SavedSelStart = 0;
    int StepIndex = 0;
    int RevealDelay = 0;
    AnimationPlayback Playback; // speed, pause and outline of the animation

    // Copybooks and picture output.
    int CurrentPage = 1;
    QString LastChosenFolder;
    QString LetterText;
    QString DigitText;
    int LetterTabPage = 1;           // the page the letter and digit preview shows
    bool LetterPagesCounted = false; // a letter page count has been worked out

    // What the moving displays need of this state.
    MovingDisplayFonts movingDisplayFonts() const {
        return {PrivateFonts.get(), StrokeFontFamily, AnimFontFamily, PointsPerPixel,
                PixelsPerPoint};
    }
    AnimationFlags animationFlags() { return {AnimationStop, QueryFinished, RevealDelay}; }
    // What the full-screen window shares, with the main window's look read by `look`.
    FullScreenLink fullScreenLink(std::function<SheetSettings()> look) {
        return {
            animationFlags(),
            StopRequested,
            CurrentChar,
            SavedSelStart,
            StepIndex,
            [this] { return movingDisplayFonts(); },
            std::move(look),
            [this](const QString& ch) { return SupportedChars && SupportedChars->contains(ch); },
            [this](const QString& ch) {
                return StrokeTypeTable ? StrokeTypeTable->lookup(ch) : QString();
            },
            Playback};
    }
};

// SPDX-License-Identifier: MIT
#pragma once

#include "app/SharedState.h"
#include "assets/AssetLoading.h"

// The embedded stroke fonts and character tables, loaded the way the main
// window loads them, for tests that draw real characters.
inline const QString TestStrokeFontFamily = QStringLiteral("ZQJ_KaiTi_GB2312");
inline const QString TestAnimFontFamily = QStringLiteral("ZQJ_KaiTi_DH");

// Shared state with the stroke fonts and tables loaded, at 96 dots per inch.
inline SharedState stateWithStrokeAssets() {
    SharedState state;
    state.StrokeFontFamily = TestStrokeFontFamily;
    state.AnimFontFamily = TestAnimFontFamily;
    state.PrivateFonts = std::make_unique<PrivateFonts>();
    LoadStrokeFonts(*state.PrivateFonts, state.StrokeFontFamily, state.AnimFontFamily);
    CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
    state.SupportedChars = std::make_unique<SupportedChars>(std::move(tables.supportedChars));
    state.StrokeTypeTable = std::make_unique<StrokeTypeTable>(std::move(tables.strokeTypeTable));
    state.PointsPerPixel = 0.75;
    state.PixelsPerPoint = 96.0 / 72.0;
    return state;
}

// One loaded state for the whole test run, for tests that only read it.
inline const SharedState& loadedStrokeAssets() {
    static const SharedState state = stateWithStrokeAssets();
    return state;
}

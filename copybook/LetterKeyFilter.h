// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/LetterPageGeometry.h"

#include <QString>

// Whether typed text may enter the letter and digit text box: the letters
// "A" to "Z" and "a" to "z" on a letter page, "0" to "9" on a digit page.
// Keys that type nothing, backspace and the control keys of editing
// shortcuts (copy, paste, select all) always pass; pasted text is not
// filtered.
bool typedTextAllowed(LetterPageType type, const QString& typed);

// "0" to "9" only, for the page box.
bool typedDigitsAllowed(const QString& typed);

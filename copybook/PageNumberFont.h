// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/ChineseCopybookPages.h"

class PrivateFonts;

// The Chinese copybook's page numbers: outlines in the letter font at 14
// points. `fonts` must outlive the function's use.
PageNumberOutline letterFontPageNumbers(const PrivateFonts& fonts);

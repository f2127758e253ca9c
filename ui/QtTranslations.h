// SPDX-License-Identifier: MIT
#pragma once

#include "assets/InterfaceLanguage.h"

class QCoreApplication;
class QTranslator;

// Installs Qt's own Simplified Chinese texts (buttons, the colour, file, folder
// and print dialogs) from the system's Qt translations, so every text that Qt
// provides reads in the program's language; the default locale becomes
// Simplified Chinese, so the file dialog's type names ("文件夹", "PNG 图像")
// read in Chinese too. Returns the installed translator,
// owned by the application, or nullptr when the system has none.
QTranslator* installQtChineseTranslations(QCoreApplication& application);

// The program's texts and Qt's own in `language`. Chinese: Qt's Simplified
// Chinese texts as above (the program's are Chinese already). English: the
// program's English translation; Qt's texts are English already, and the
// default locale becomes English, so the file dialog's type names read in
// English too. Returns the translator installed (owned by the application),
// nullptr when none could be.
QTranslator* installProgramLanguage(QCoreApplication& application, InterfaceLanguage language);

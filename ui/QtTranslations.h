// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's own Simplified Chinese texts (buttons, the colour, file, folder
// and print dialogs) from the system's Qt translations, so every text that Qt
// provides reads in the program's language. Returns the installed translator,
// owned by the application, or nullptr when the system has none.
QTranslator* installQtChineseTranslations(QCoreApplication& application);

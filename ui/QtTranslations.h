// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's own Simplified Chinese texts (buttons, the colour, file, folder
// and print dialogs) from the system's Qt translations, so every text that Qt
// provides reads in the program's language; the default locale becomes
// Simplified Chinese, so the file dialog's type names ("文件夹", "PNG 图像")
// read in Chinese too. Returns the installed translator,
// owned by the application, or nullptr when the system has none.
QTranslator* installQtChineseTranslations(QCoreApplication& application);

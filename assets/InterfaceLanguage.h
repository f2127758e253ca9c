// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;
class QTranslator;

// The language of the program's own texts. The texts are written in Chinese
// in the sources; English comes from the embedded translation
// (translations/momiao_en.ts, built into ":/translations/momiao_en.qm").
enum class InterfaceLanguage { Chinese, English };

// The language for a locale name as the environment gives it ("zh_CN.UTF-8",
// "en_GB", "C"): Chinese for Chinese, for the C and POSIX locales and for
// none; English for every other language, whose readers are likelier to read
// English than Chinese.
InterfaceLanguage languageOfLocaleName(const QString& localeName);

// The system's language: that of LC_ALL, LC_MESSAGES or LANG, the first one
// set, as the C library chooses the language of messages.
InterfaceLanguage systemInterfaceLanguage();

// "--lang zh|en" or "--lang=zh|en", taken out of `arguments` (the arguments
// after the program's name; those after "--" are left alone). `language` is
// what it asked for, else the system's; `error` says what was wrong with it.
struct LanguageChoice {
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    QString error;
};
LanguageChoice takeLanguageOption(QStringList& arguments);

// Installs the program's texts in `language` into the application: nothing
// for Chinese, the source language; the embedded English translation for
// English. Returns the installed translator (owned by the application), or
// nullptr when none was needed or it could not be loaded.
QTranslator* installInterfaceTranslation(QCoreApplication& application, InterfaceLanguage language);

// What a command-line tool does with its arguments first: takes --lang out
// of them and installs that language's texts. Returns the error of a bad
// --lang, empty when there was none.
QString chooseToolLanguage(QCoreApplication& application, QStringList& arguments);

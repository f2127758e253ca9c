// SPDX-License-Identifier: MIT
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installQtChineseTranslations(QCoreApplication& application) {
    // The file dialog names file types from the system's type database in
    // the default locale's language ("PNG 图像", not "PNG Image"), whatever
    // the desktop's language is.
    QLocale::setDefault(
        QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    auto* translator = new QTranslator(&application);
    // "qt_zh_CN" loads the catalogues of every Qt module that has one (qtbase,
    // qtmultimedia, ...).
    if (!translator->load(QStringLiteral("qt_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QTranslator* installProgramLanguage(QCoreApplication& application, InterfaceLanguage language) {
    if (language == InterfaceLanguage::Chinese)
        return installQtChineseTranslations(application);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return installInterfaceTranslation(application, language);
}

// SPDX-License-Identifier: MIT
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* installQtChineseTranslations(QCoreApplication& application) {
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

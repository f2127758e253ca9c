// SPDX-License-Identifier: MIT
#include "assets/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtGlobal>

// Works out which language the interface uses and installs its texts. The first non-empty locale
// variable gives a default through languageOfLocaleName, and a --lang argument overrides it.
// chooseToolLanguage runs the steps in order: it strips the option from the caller's list,
// installs the language found and hands back the option's error without acting on it.
InterfaceLanguage languageOfLocaleName(const QString& localeName) {
    // "zh_CN.UTF-8", "zh_TW", "zh": the language is what comes before "_",
    // "." or "@".
    const QString language = localeName.section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0);
    // "C" and "POSIX" must match exactly, while "zh" may be in either case: "ZH_cn" is cut to "ZH"
    // and gives Chinese.
    if (language.isEmpty() || language == QLatin1String("C") ||
        language == QLatin1String("POSIX") ||
        language.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0)
        return InterfaceLanguage::Chinese;
    return InterfaceLanguage::English;
}

InterfaceLanguage systemInterfaceLanguage() {
    // An empty variable counts as unset. The first one with a value settles it, so LC_ALL=C gives
    // Chinese even when LANG is en_GB.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return languageOfLocaleName(value);
    }
    return InterfaceLanguage::Chinese;
}

LanguageChoice takeLanguageOption(QStringList& arguments) {
    LanguageChoice choice{systemInterfaceLanguage(), {}};
    const QString option = QStringLiteral("--lang");
    // The index moves on only past arguments that are kept. Removing the option shifts the next
    // argument into place i, where the next round reads it.
    for (qsizetype i = 0; i < arguments.size();) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        QString value;
        if (argument == option) {
            if (i + 1 == arguments.size()) {
                choice.error = QCoreApplication::translate("InterfaceLanguage",
                                                           "--lang needs a value: zh or en");
                arguments.removeAt(i);
                break;
            }
            value = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            // The argument refers into the list, so its value is copied out before the removal.
            // "--lang" has 6 characters, so "--lang=en" is cut at 7, leaving "en".
            value = argument.mid(option.size() + 1);
            arguments.removeAt(i);
        } else {
            ++i;
            continue;
        }
        // When the option is repeated, the last good value wins. A bad value leaves the language
        // as it was, and its error stays set even if a good value follows.
        if (value == QLatin1String("zh"))
            choice.language = InterfaceLanguage::Chinese;
        else if (value == QLatin1String("en"))
            choice.language = InterfaceLanguage::English;
        else
            choice.error =
                QCoreApplication::translate("InterfaceLanguage", "--lang is zh or en, not \"%1\"")
                    .arg(value);
    }
    return choice;
}

QTranslator* installInterfaceTranslation(QCoreApplication& application,
                                         InterfaceLanguage language) {
    if (language == InterfaceLanguage::Chinese)
        return nullptr;
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/momiao_en.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        // Installing does not take ownership, so a translator that failed is deleted here and does
        // not linger as the application's child. The source texts then stay in use.
        delete translator;
        return nullptr;
    }
    return translator;
}

QString chooseToolLanguage(QCoreApplication& application, QStringList& arguments) {
    const LanguageChoice choice = takeLanguageOption(arguments);
    installInterfaceTranslation(application, choice.language);
    return choice.error;
}

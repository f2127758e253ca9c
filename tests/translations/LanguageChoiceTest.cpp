// SPDX-License-Identifier: MIT
#include "assets/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

// Each row passes one locale name straight to the parser, so the environment plays no part here.
// An empty name and the C and POSIX locales count as Chinese; a named language other than zh gives
// English.
TEST(LanguageChoice, TheLocaleNamesTheLanguage) {
    const struct {
        const char* locale;
        InterfaceLanguage language;
    } cases[] = {
        {"", InterfaceLanguage::Chinese},
        {"C", InterfaceLanguage::Chinese},
        {"C.UTF-8", InterfaceLanguage::Chinese},
        {"POSIX", InterfaceLanguage::Chinese},
        {"zh_CN.UTF-8", InterfaceLanguage::Chinese},
        {"zh_TW", InterfaceLanguage::Chinese},
        {"zh", InterfaceLanguage::Chinese},
        {"en_US.UTF-8", InterfaceLanguage::English},
        {"en_GB", InterfaceLanguage::English},
        {"en", InterfaceLanguage::English},
        // Other languages read English likelier than Chinese.
        {"de_DE.UTF-8", InterfaceLanguage::English},
        {"fr_FR@euro", InterfaceLanguage::English},
        // "zh" must be the whole language, not its start.
        {"zha_CN", InterfaceLanguage::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageOfLocaleName(QString::fromLatin1(c.locale)), c.language) << c.locale;
}

// The option is cut out of the caller's list together with its value, and the other arguments keep
// their order. From "--lang en 永" only "永" is left, so later parsing need not know the option.
// Behind a bare "--" it is an ordinary argument and stays.
TEST(LanguageChoice, LangIsTakenOutOfTheArgumentsAndOverridesTheLocale) {
    // Pins the language used when no valid option is given: LC_ALL outranks LC_MESSAGES and LANG,
    // so the rows that expect Chinese do not depend on the machine's locale.
    qputenv("LC_ALL", "C");
    const struct {
        const char* name;
        QStringList arguments;
        InterfaceLanguage language;
        QStringList left;
        // For a bad or missing value the option still leaves the list and the language stays that
        // of the locale; only the error tells the caller.
        bool error;
    } cases[] = {
        {"none", {"--out", "x", "永"}, InterfaceLanguage::Chinese, {"--out", "x", "永"}, false},
        {"en", {"--lang", "en", "永"}, InterfaceLanguage::English, {"永"}, false},
        {"en joined", {"永", "--lang=en"}, InterfaceLanguage::English, {"永"}, false},
        {"zh", {"--lang", "zh", "--help"}, InterfaceLanguage::Chinese, {"--help"}, false},
        {"the last wins", {"--lang=zh", "--lang", "en"}, InterfaceLanguage::English, {}, false},
        {"after --",
         {"--", "--lang", "en"},
         InterfaceLanguage::Chinese,
         {"--", "--lang", "en"},
         false},
        {"unknown", {"--lang", "fr", "永"}, InterfaceLanguage::Chinese, {"永"}, true},
        {"no value", {"永", "--lang"}, InterfaceLanguage::Chinese, {"永"}, true},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row, because the call changes the list it is given.
        QStringList arguments = c.arguments;
        const LanguageChoice choice = takeLanguageOption(arguments);
        EXPECT_EQ(choice.language, c.language) << c.name;
        EXPECT_EQ(arguments, c.left) << c.name;
        EXPECT_EQ(!choice.error.isEmpty(), c.error) << c.name << ": " << choice.error.toStdString();
    }
    qunsetenv("LC_ALL");
}

// An empty variable counts as not set and the next one decides, as in the second row, where LANG
// alone gives English. "C" is a value like others: in the last row it ends the search at LC_ALL,
// and en_US in LANG is not reached.
TEST(LanguageChoice, LcAllOverridesLcMessagesWhichOverridesLang) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        InterfaceLanguage language;
    } cases[] = {
        {"", "", "", InterfaceLanguage::Chinese},
        {"", "", "en_US.UTF-8", InterfaceLanguage::English},
        {"", "zh_CN.UTF-8", "en_US.UTF-8", InterfaceLanguage::Chinese},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", InterfaceLanguage::English},
        {"C", "", "en_US.UTF-8", InterfaceLanguage::Chinese},
    };
    for (const auto& c : cases) {
        // All three are written for each row, empty ones included, so neither the previous row nor
        // the machine's own settings show through.
        qputenv("LC_ALL", c.lcAll);
        qputenv("LC_MESSAGES", c.lcMessages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(systemInterfaceLanguage(), c.language)
            << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
}

// The Chinese texts are the source texts in the code, so a null translator is the expected result
// for Chinese, while for English it would mean that the translation could not be loaded.
TEST(LanguageChoice, ChineseNeedsNoTranslatorAndEnglishLoadsTheEmbeddedOne) {
    EXPECT_EQ(
        installInterfaceTranslation(*QCoreApplication::instance(), InterfaceLanguage::Chinese),
        nullptr);
    EXPECT_EQ(QCoreApplication::translate("BatchExportDialog", "导出"), QStringLiteral("导出"));
    QTranslator* english =
        installInterfaceTranslation(*QCoreApplication::instance(), InterfaceLanguage::English);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(QCoreApplication::translate("BatchExportDialog", "导出"), QStringLiteral("Export"));
    QCoreApplication::removeTranslator(english);
    delete english;
    // With the translator removed the lookup falls back to the source text, which shows that the
    // English came from it alone.
    EXPECT_EQ(QCoreApplication::translate("BatchExportDialog", "导出"), QStringLiteral("导出"));
}

// SPDX-License-Identifier: MIT
#pragma once

#include "output/PictureFormat.h"
#include "strokes/PracticeGrid.h"

#include <QColor>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>

// What the command-line tools share in reading their options.

// What a tool was asked to do.
template <typename Options> struct ToolArguments {
    Options options;
    bool helpRequested = false;
    QString error;         // empty when the arguments are usable
    bool offerHelp = true; // the error is one --help explains (not an unreadable file)
};

// Adds `valued` options that take a value, `flags` that do not, and -h,
// --help; parses `arguments` (those after the program name). False when
// the caller is done: `result` then holds the parser's error or asks for
// help.
template <typename Options>
bool parseToolArguments(QCommandLineParser& parser, std::initializer_list<const char*> valued,
                        std::initializer_list<const char*> flags, const QStringList& arguments,
                        ToolArguments<Options>& result) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : valued)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : flags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(QStringList{QStringLiteral("tool")} + arguments)) {
        result.error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        result.helpRequested = true;
        return false;
    }
    // A value given twice is a mistake, not a choice of the last.
    for (const char* name : valued)
        if (parser.values(QString::fromLatin1(name)).size() > 1) {
            result.error = QStringLiteral("--%1 is given more than once").arg(QLatin1String(name));
            return false;
        }
    return true;
}

// A name on the command line and the item text of the tab that means the same.
template <typename Value> struct Choice {
    const char* name;
    const char* itemText;
    Value value;
};

template <typename Value, std::size_t Count>
std::optional<Value> choose(const QString& text, const Choice<Value> (&choices)[Count]) {
    for (const auto& choice : choices)
        if (text == QLatin1String(choice.name) || text == QString::fromUtf8(choice.itemText))
            return choice.value;
    return std::nullopt;
}

// A whole number in [low, high] written with digits only.
inline std::optional<int> wholeNumber(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar c) { return c.isDigit(); });
    if (!ok || !digitsOnly || value < low || value > high)
        return std::nullopt;
    return value;
}

inline QString badValue(const QString& option, const QString& value, const QString& expected) {
    return QStringLiteral("--%1: \"%2\" is not %3").arg(option, value, expected);
}

// Reads the values of parsed options into settings, gathering a message for
// every value that is not one of the choices.
class OptionValues {
public:
    OptionValues(const QCommandLineParser& parser, QStringList& errors)
        : m_parser(parser), m_errors(errors) {}

    bool isSet(const char* name) const { return m_parser.isSet(QString::fromLatin1(name)); }
    QString value(const char* name) const { return m_parser.value(QString::fromLatin1(name)); }

    template <typename Value, std::size_t Count, typename Target>
    void pick(const char* name, const Choice<Value> (&choices)[Count], Target& target,
              const char* expected) {
        if (!isSet(name))
            return;
        if (const auto chosen = choose(value(name), choices))
            target = *chosen;
        else
            refuse(name, QString::fromUtf8(expected));
    }
    void number(const char* name, int low, int high, int& target, const char* expected) {
        if (!isSet(name))
            return;
        if (const auto parsed = wholeNumber(value(name), low, high))
            target = *parsed;
        else
            refuse(name, QString::fromUtf8(expected));
    }
    void colour(const char* name, QColor& target) {
        if (!isSet(name))
            return;
        // Ink is opaque: "transparent" and #AARRGGBB (which Qt reads with
        // the alpha first, where web pages put it last) mean no colour here.
        const QString text = value(name);
        const QColor parsed = QColor::fromString(text);
        const bool withAlpha = text.startsWith(QLatin1Char('#')) && text.size() == 9;
        if (parsed.isValid() && parsed.alpha() == 255 && !withAlpha)
            target = parsed;
        else
            refuse(name, QStringLiteral("an opaque colour such as black or #ff0000"));
    }

private:
    void refuse(const char* name, const QString& expected) {
        m_errors << badValue(QString::fromLatin1(name), value(name), expected);
    }

    const QCommandLineParser& m_parser;
    QStringList& m_errors;
};

// The choices of the picture and grid settings that several tools share.
inline const Choice<PictureType> PictureTypeChoices[] = {{"bmp", "bmp", PictureType::Bmp},
                                                         {"jpg", "jpg", PictureType::Jpg},
                                                         {"png", "png", PictureType::Png}};
inline const Choice<PictureResolution> ResolutionChoices[] = {
    {"96", "96", PictureResolution::Dpi96},
    {"300", "300", PictureResolution::Dpi300},
    {"600", "600", PictureResolution::Dpi600}};
inline const Choice<GridStyle> GridChoices[] = {
    {"none", "无", GridStyle::None},         {"tian", "田字格", GridStyle::TianZiGe},
    {"mi", "米字格", GridStyle::MiZiGe},     {"fang", "方格", GridStyle::FangGe},
    {"hui", "回宫格", GridStyle::HuiGongGe}, {"jiu", "九宫格", GridStyle::JiuGongGe}};
inline const Choice<GridLineStyle> LineStyleChoices[] = {
    {"solid-dashed", "外实里虚", GridLineStyle::SolidOuterDashedInner},
    {"solid", "外实里实", GridLineStyle::SolidOuterSolidInner},
    {"dashed", "外虚里虚", GridLineStyle::DashedAll}};

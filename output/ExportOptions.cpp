// SPDX-License-Identifier: MIT
#include "output/ExportOptions.h"

#include "strokes/SheetLayout.h"

#include <QCommandLineParser>
#include <algorithm>
#include <optional>

namespace {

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

const Choice<PictureType> Types[] = {{"bmp", "bmp", PictureType::Bmp},
                                     {"jpg", "jpg", PictureType::Jpg},
                                     {"png", "png", PictureType::Png}};
const Choice<PictureResolution> Resolutions[] = {{"96", "96", PictureResolution::Dpi96},
                                                 {"300", "300", PictureResolution::Dpi300},
                                                 {"600", "600", PictureResolution::Dpi600}};
const Choice<bool> Names[] = {{"char", "以字本身命名", false},
                              {"code", "以字的Unicode码命名", true}};
const Choice<SplitMode> Splits[] = {{"follow", "跟随式", SplitMode::Follow},
                                    {"strokes", "笔画式", SplitMode::Cumulative},
                                    {"trace", "描红", SplitMode::Tracing}};
const Choice<GridStyle> Grids[] = {{"none", "无", GridStyle::None},
                                   {"tian", "田字格", GridStyle::TianZiGe},
                                   {"mi", "米字格", GridStyle::MiZiGe}};
const Choice<GridLineStyle> LineStyles[] = {
    {"solid-dashed", "外实里虚", GridLineStyle::SolidOuterDashedInner},
    {"solid", "外实里实", GridLineStyle::SolidOuterSolidInner},
    {"dashed", "外虚里虚", GridLineStyle::DashedAll}};

// A whole number in [low, high] written with digits only.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                           [](QChar c) { return c.isDigit(); });
    if (!ok || !digitsOnly || value < low || value > high)
        return std::nullopt;
    return value;
}

// The smallest --size whose glyphs are at least one point at this screen resolution.
int smallestSize(int screenDpi) {
    SheetSettings sheet;
    sheet.fontSize = std::max(1, screenDpi / 72);
    while (sheetGeometry(sheet, 72.0 / screenDpi).emSize < 1)
        ++sheet.fontSize;
    return sheet.fontSize;
}

QString badValue(const QString& option, const QString& value, const QString& expected) {
    return QStringLiteral("--%1: \"%2\" is not %3").arg(option, value, expected);
}

} // namespace

QString exportUsage() {
    return QStringLiteral(
        "Usage: momiao-export [options] TEXT...\n"
        "Writes one stroke-order picture per character of TEXT (white space is skipped),\n"
        "exactly as the stroke-order tab's \"保存\" writes it.\n"
        "\n"
        "Output:\n"
        "  --out DIR               folder to write into, made if missing\n"
        "                          (default, or \"\": the current folder)\n"
        "  --type bmp|jpg|png      picture type, 图片类型 (default: jpg)\n"
        "  --dpi 96|300|600        resolution, 分辨率dpi (default: 300)\n"
        "  --name char|code        file name: the character itself, or its code such as\n"
        "                          6C38 for 永 (default: char)\n"
        "  --all                   all 6763 characters in their stored order, no TEXT\n"
        "\n"
        "Look (the stroke-order tab's settings and defaults):\n"
        "  --size N                字号, glyph size in screen pixels, at least one point\n"
        "                          (2 at 96 pixels per inch; default: 72)\n"
        "  --per-row N             每行个数, cells per row (default: 8)\n"
        "  --hgap 0..10            字横间距 (default: 10)\n"
        "  --vgap 0..10            字竖间距 (default: 10)\n"
        "  --split follow|strokes|trace\n"
        "                          拆分方式: 跟随式, 笔画式, 描红 (default: strokes)\n"
        "  --color COLOR           字颜色, e.g. black or #ff0000 (default: #000000)\n"
        "  --trace-color COLOR     描红色, tracing and outline colour (default: #c0c0c0)\n"
        "  --grid none|tian|mi     装饰边框: 无, 田字格, 米字格 (default: tian)\n"
        "  --line-style solid-dashed|solid|dashed\n"
        "                          外实里虚, 外实里实, 外虚里虚 (default: solid-dashed)\n"
        "  --grid-color COLOR      框颜色 (default: #808000)\n"
        "  --outline               显示汉字轮廓, draw each cell's outline\n"
        "  --screen-dpi N          pixels per inch the size is measured in (default: 96)\n"
        "\n"
        "Learning aids (all off unless asked for; giving a colour turns its aid on):\n"
        "  --highlight-new-stroke  突出新笔画: in strokes and trace, the stroke each cell\n"
        "                          adds in the highlight colour\n"
        "  --highlight-color COLOR colour of the new stroke (default: #ff0000)\n"
        "  --stroke-numbers        笔画序号: each cell's stroke number in its corner\n"
        "  --color-radical         部首着色: the radical's strokes in the radical colour\n"
        "                          (a cell's new stroke keeps the highlight)\n"
        "  --radical-color COLOR   colour of the radical (default: #1e90ff)\n"
        "\n"
        "  -h, --help              show this help\n"
        "\n"
        "The item texts of the program (such as 描红 or 米字格) are accepted as well.\n"
        "Exit status: 0 when every picture was written, 1 when a character is not\n"
        "supported or a picture could not be written, 2 for bad options.\n");
}

ExportArguments parseExportArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList valued{QStringLiteral("out"),          QStringLiteral("type"),
                             QStringLiteral("dpi"),          QStringLiteral("name"),
                             QStringLiteral("size"),         QStringLiteral("per-row"),
                             QStringLiteral("hgap"),         QStringLiteral("vgap"),
                             QStringLiteral("split"),        QStringLiteral("color"),
                             QStringLiteral("trace-color"),  QStringLiteral("grid"),
                             QStringLiteral("line-style"),   QStringLiteral("grid-color"),
                             QStringLiteral("screen-dpi"),   QStringLiteral("highlight-color"),
                             QStringLiteral("radical-color")};
    for (const QString& name : valued)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    parser.addOption(QCommandLineOption(QStringLiteral("all")));
    for (const char* flag : {"outline", "highlight-new-stroke", "stroke-numbers", "color-radical"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));

    ExportArguments result;
    if (!parser.parse(QStringList{QStringLiteral("momiao-export")} + arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        result.helpRequested = true;
        return result;
    }

    ExportOptions& options = result.options;
    PictureRequest& request = options.request;
    SheetSettings& sheet = request.sheet;
    QStringList errors;
    auto value = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
    auto isSet = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    auto pick = [&](const char* name, const auto& choices, auto& target, const char* expected) {
        if (!isSet(name))
            return;
        if (const auto chosen = choose(value(name), choices))
            target = *chosen;
        else
            errors << badValue(QString::fromLatin1(name), value(name), QString::fromUtf8(expected));
    };
    auto number = [&](const char* name, int low, int high, int& target, const char* expected) {
        if (!isSet(name))
            return;
        if (const auto parsed = wholeNumber(value(name), low, high))
            target = *parsed;
        else
            errors << badValue(QString::fromLatin1(name), value(name), QString::fromUtf8(expected));
    };
    auto colour = [&](const char* name, QColor& target) {
        if (!isSet(name))
            return;
        const QColor parsed = QColor::fromString(value(name));
        if (parsed.isValid())
            target = parsed;
        else
            errors << badValue(QString::fromLatin1(name), value(name),
                               QStringLiteral("a colour such as black or #ff0000"));
    };

    // An empty folder is the current one, as for the default.
    if (isSet("out") && !value("out").isEmpty())
        options.outputFolder = value("out");
    pick("type", Types, request.type, "bmp, jpg or png");
    pick("dpi", Resolutions, request.resolution, "96, 300 or 600");
    pick("name", Names, options.nameByCode, "char or code");
    number("size", 1, 100000, sheet.fontSize, "a size from 1 to 100000");
    number("per-row", 1, 100000, sheet.perRow, "a count from 1 to 100000");
    number("hgap", 0, 10, sheet.horizontalGapIndex, "a gap from 0 to 10");
    number("vgap", 0, 10, sheet.verticalGapIndex, "a gap from 0 to 10");
    pick("split", Splits, sheet.splitMode, "follow, strokes or trace");
    colour("color", sheet.mainColor);
    colour("trace-color", sheet.traceColor);
    pick("grid", Grids, sheet.gridStyle, "none, tian or mi");
    pick("line-style", LineStyles, sheet.gridLineStyle, "solid-dashed, solid or dashed");
    colour("grid-color", sheet.gridColor);
    sheet.showOutline = isSet("outline");
    colour("highlight-color", sheet.highlightColor);
    sheet.highlightNewStroke = isSet("highlight-new-stroke") || isSet("highlight-color");
    sheet.strokeNumbers = isSet("stroke-numbers");
    colour("radical-color", sheet.radicalColor);
    sheet.colorRadical = isSet("color-radical") || isSet("radical-color");
    int screenDpi = 96;
    number("screen-dpi", 1, 10000, screenDpi, "a resolution from 1 to 10000");
    request.pointsPerPixel = 72.0 / screenDpi;
    if (errors.isEmpty() && sheetGeometry(sheet, request.pointsPerPixel).emSize < 1)
        errors << QStringLiteral("--size %1 at --screen-dpi %2 makes glyphs smaller than one "
                                 "point: give --size %3 or more")
                      .arg(sheet.fontSize)
                      .arg(screenDpi)
                      .arg(smallestSize(screenDpi));

    options.allCharacters = isSet("all");
    options.texts = parser.positionalArguments();
    if (options.allCharacters && !options.texts.isEmpty())
        errors << QStringLiteral("--all takes no TEXT");
    const bool onlySpace =
        std::all_of(options.texts.begin(), options.texts.end(),
                    [](const QString& text) { return text.trimmed().isEmpty(); });
    if (!options.allCharacters && onlySpace)
        errors << QStringLiteral("nothing to write: give TEXT or --all");
    result.error = errors.join(QLatin1Char('\n'));
    return result;
}

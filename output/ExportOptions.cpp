// SPDX-License-Identifier: MIT
#include "output/ExportOptions.h"

#include "output/CommandLineChoices.h"
#include "output/HeadlessTool.h"
#include "strokes/AnimationPlayback.h"
#include "strokes/SheetLayout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

const Choice<bool> Names[] = {{"char", "以字本身命名", false},
                              {"code", "以字的Unicode码命名", true}};
const Choice<AnimationType> AnimationTypes[] = {{"gif", "GIF", AnimationType::Gif},
                                                {"apng", "APNG", AnimationType::Apng},
                                                {"svg", "SVG", AnimationType::Svg}};
const Choice<int> AnimationSizes[] = {{"200", "200", 200},
                                      {"300", "300", 300},
                                      {"400", "400", 400},
                                      {"600", "600", 600},
                                      {"800", "800", 800}};
const Choice<SplitMode> Splits[] = {{"follow", "跟随式", SplitMode::Follow},
                                    {"strokes", "笔画式", SplitMode::Cumulative},
                                    {"trace", "描红", SplitMode::Tracing}};
// The smallest --size whose glyphs are at least one point at this screen resolution.
int smallestSize(int screenDpi) {
    SheetSettings sheet;
    sheet.fontSize = std::max(1, screenDpi / 72);
    while (sheetGeometry(sheet, 72.0 / screenDpi).emSize < 1)
        ++sheet.fontSize;
    return sheet.fontSize;
}

// --animation and what only animations read; the look is the pictures'.
void readAnimationOptions(OptionValues& values, QStringList& errors, ExportOptions& options) {
    const bool animated = values.isSet("animation");
    for (const char* name : {"anim-size", "speed", "steps", "no-loop"})
        if (values.isSet(name) && !animated)
            errors << QStringLiteral("--%1 needs --animation").arg(QLatin1String(name));
    if (!animated)
        return;
    // An animation's size is --anim-size and its type --animation's.
    for (const char* name : {"type", "dpi"})
        if (values.isSet(name))
            errors
                << QStringLiteral("--%1 is for pictures, not --animation").arg(QLatin1String(name));
    AnimationRequest request;
    values.pick("animation", AnimationTypes, request.type, "gif, apng or svg");
    AnimationClipSettings& clip = request.clip;
    clip.look = options.request.sheet;
    values.pick("anim-size", AnimationSizes, clip.size, "200, 300, 400, 600 or 800");
    if (values.isSet("speed")) {
        bool ok = false;
        clip.speed = values.value("speed").toDouble(&ok);
        if (!ok || !std::isfinite(clip.speed) || clip.speed < animationSpeeds().front() ||
            clip.speed > animationSpeeds().back())
            errors << badValue(QStringLiteral("speed"), values.value("speed"),
                               QStringLiteral("a speed from 0.5 to 3"));
    }
    clip.kind = values.isSet("steps") ? AnimationKind::Strokes : AnimationKind::Pieces;
    clip.loops = !values.isSet("no-loop");
    options.animation = request;
}

} // namespace

QString exportUsage() {
    return QCoreApplication::translate(
        "momiao-export",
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
        "  --all                   the 6763 characters of GB 2312 in code point order,\n"
        "                          no TEXT\n"
        "  --all-supported         every supported character (GB 2312 and the characters\n"
        "                          of the Table of General Standard Chinese Characters\n"
        "                          beyond it that have stroke data), no TEXT\n"
        "  --text-file FILE        the TEXT read from FILE (- for standard input), in\n"
        "                          UTF-8 or GB 18030, for texts too long to be arguments\n"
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
        "  --grid none|tian|mi|fang|hui|jiu\n"
        "                          装饰边框: 无, 田字格, 米字格, 方格, 回宫格, 九宫格\n"
        "                          (default: tian)\n"
        "  --line-style solid-dashed|solid|dashed\n"
        "                          外实里虚, 外实里实, 外虚里虚 (default: solid-dashed)\n"
        "  --grid-color COLOR      框颜色 (default: #808000)\n"
        "  --outline               显示汉字轮廓, draw each cell's outline\n"
        "  --screen-dpi N          pixels per inch the size is measured in (default: 96)\n"
        "\n"
        "Animations (instead of pictures; the look options above apply):\n"
        "  --animation gif|apng|svg\n"
        "                          导出动画: the writing of each character as an\n"
        "                          animated GIF, APNG (transparent) or SVG, one cell,\n"
        "                          ending on the finished character for 1.5 seconds\n"
        "  --anim-size N           its width and height in pixels: 200, 300, 400, 600\n"
        "                          or 800 (default: 400)\n"
        "  --speed X               pace against the screen's animation, 0.5 to 3\n"
        "                          (default: 1)\n"
        "  --steps                 逐笔显示: whole strokes, one every 0.8 seconds, in\n"
        "                          place of 动画演示's pieces\n"
        "  --no-loop               play once instead of 循环播放\n"
        "\n"
        "Learning aids (all off unless asked for; giving a colour turns its aid on):\n"
        "  --highlight-new-stroke  突出新笔画: in strokes and trace, the stroke each cell\n"
        "                          adds in the highlight colour\n"
        "  --highlight-color COLOR colour of the new stroke (default: #ff0000)\n"
        "  --stroke-numbers        笔画序号: each cell's stroke number in its corner\n"
        "  --stroke-names          笔画名称: the name of each cell's new stroke under\n"
        "                          the cell (横折钩, 竖弯钩, ...)\n"
        "  --color-radical         部首着色: the radical's strokes in the radical colour\n"
        "                          (a cell's new stroke keeps the highlight)\n"
        "  --radical-color COLOR   colour of the radical (default: #1e90ff)\n"
        "\n"
        "\n"
        "  --progress              show the progress bar on standard error even when it\n"
        "                          is not a terminal (it is shown on a terminal)\n"
        "  --quiet                 show no progress bar\n"
        "  --lang zh|en            the language of this help and the messages (default:\n"
        "                          zh where the locale is zh_* or C, else en)\n"
        "  -h, --help              show this help\n"
        "\n"
        "The item texts of the program (such as 描红 or 米字格) are accepted as well.\n"
        "Exit status: 0 when every picture was written, 1 when a character is not\n"
        "supported or a picture could not be written, 2 for bad options.\n");
}

ExportArguments parseExportArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    ExportArguments result;
    if (!parseToolArguments(
            parser, {"out",           "type",       "dpi",         "name",
                     "size",          "per-row",    "hgap",        "vgap",
                     "split",         "color",      "trace-color", "grid",
                     "line-style",    "grid-color", "screen-dpi",  "highlight-color",
                     "radical-color", "animation",  "anim-size",   "speed",
                     "text-file"},
            {"all", "all-supported", "outline", "highlight-new-stroke", "stroke-numbers",
             "stroke-names", "color-radical", "steps", "no-loop", "quiet", "progress"},
            arguments, result))
        return result;

    ExportOptions& options = result.options;
    PictureRequest& request = options.request;
    SheetSettings& sheet = request.sheet;
    QStringList errors;
    OptionValues values(parser, errors);
    auto value = [&](const char* name) { return values.value(name); };
    auto isSet = [&](const char* name) { return values.isSet(name); };
    auto pick = [&](const char* name, const auto& choices, auto& target, const char* expected) {
        values.pick(name, choices, target, expected);
    };
    auto number = [&](const char* name, int low, int high, int& target, const char* expected) {
        values.number(name, low, high, target, expected);
    };
    auto colour = [&](const char* name, QColor& target) { values.colour(name, target); };

    // An empty folder is the current one, as for the default.
    if (isSet("out") && !value("out").isEmpty())
        options.outputFolder = value("out");
    pick("type", PictureTypeChoices, request.type, "bmp, jpg or png");
    pick("dpi", ResolutionChoices, request.resolution, "96, 300 or 600");
    pick("name", Names, options.nameByCode, "char or code");
    number("size", 1, 100000, sheet.fontSize, "a size from 1 to 100000");
    number("per-row", 1, 100000, sheet.perRow, "a count from 1 to 100000");
    number("hgap", 0, 10, sheet.horizontalGapIndex, "a gap from 0 to 10");
    number("vgap", 0, 10, sheet.verticalGapIndex, "a gap from 0 to 10");
    pick("split", Splits, sheet.splitMode, "follow, strokes or trace");
    colour("color", sheet.mainColor);
    colour("trace-color", sheet.traceColor);
    pick("grid", GridChoices, sheet.gridStyle, "none, tian, mi, fang, hui or jiu");
    pick("line-style", LineStyleChoices, sheet.gridLineStyle, "solid-dashed, solid or dashed");
    colour("grid-color", sheet.gridColor);
    sheet.showOutline = isSet("outline");
    colour("highlight-color", sheet.highlightColor);
    sheet.highlightNewStroke = isSet("highlight-new-stroke") || isSet("highlight-color");
    sheet.strokeNumbers = isSet("stroke-numbers");
    sheet.strokeNames = isSet("stroke-names");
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

    readAnimationOptions(values, errors, options);
    options.progress = progressChoice(isSet("quiet"), isSet("progress"));

    if (isSet("all") && isSet("all-supported"))
        errors << QStringLiteral("give --all or --all-supported, not both");
    options.allCharacters = isSet("all-supported") ? AllCharacters::Supported
                            : isSet("all")         ? AllCharacters::Gb2312
                                                   : AllCharacters::No;
    const bool all = options.allCharacters != AllCharacters::No;
    options.texts = parser.positionalArguments();
    if (all && !options.texts.isEmpty())
        errors << QStringLiteral("--all and --all-supported take no TEXT");
    if (isSet("text-file")) {
        if (all || !options.texts.isEmpty())
            errors << QStringLiteral("--text-file takes neither TEXT nor --all");
        else if (QString problem; const auto text = readTextFile(value("text-file"), problem))
            options.texts = QStringList{*text};
        else {
            // The file's problem alone: the text it did not give is no other fault.
            result.error = problem;
            result.offerHelp = false;
            return result;
        }
    }
    const bool onlySpace =
        std::all_of(options.texts.begin(), options.texts.end(),
                    [](const QString& text) { return text.trimmed().isEmpty(); });
    if (!all && onlySpace)
        errors << QStringLiteral("nothing to write: give TEXT or --all");
    result.error = errors.join(QLatin1Char('\n'));
    return result;
}

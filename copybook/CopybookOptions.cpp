// SPDX-License-Identifier: MIT
#include "copybook/CopybookOptions.h"

#include "copybook/CopybookText.h"
#include "copybook/CopybookTexts.h"
#include "copybook/LetterKeyFilter.h"
#include "output/CommandLineChoices.h"
#include "output/HeadlessTool.h"
#include "pinyin/ReadingText.h"
#include "pinyin/TextPinyin.h"

#include <QCoreApplication>

namespace {

const Choice<CopybookKind> Kinds[] = {{"chinese", "汉字字帖", CopybookKind::Chinese},
                                      {"letters", "英文字母", CopybookKind::Letters},
                                      {"digits", "数字", CopybookKind::Digits}};

// Options that only the Chinese copybook tab has.
const char* const ChineseOnly[] = {
    "grid",    "line-style", "two-sided", "pinyin", "stroke-order", "stroke-names", "sandhi",
    "content", "answers",    "classical", "modern", "whole-blocks", "red-answers"};

const Choice<CopybookContent> Contents[] = {
    {"chars", "单字", CopybookContent::Characters},
    {"words", "词语", CopybookContent::Words},
    {"pinyin-to-words", "看拼音写词语", CopybookContent::PinyinToWords},
    {"words-to-pinyin", "看词语写拼音", CopybookContent::WordsToPinyin}};
// Options that only page pictures have.
const char* const PicturesOnly[] = {"type", "dpi", "force"};

} // namespace

QString copybookUsage() {
    return QCoreApplication::translate(
        "momiao-copybook",
        "Usage: momiao-copybook [options] [TEXT]\n"
        "Makes the A4 pages of a copybook, exactly as the copybook tabs make them: one PDF,\n"
        "or one picture per page named 1.jpg, 2.jpg, ... as the tabs' \"保存\" writes them.\n"
        "\n"
        "  --kind chinese|letters|digits\n"
        "                          汉字字帖, 英文字母 or 数字 (default: chinese); TEXT\n"
        "                          defaults to the tab's sample text\n"
        "  --text-file FILE        TEXT read from FILE (- for standard input), in UTF-8\n"
        "                          or GB 18030, for texts too long to be an argument\n"
        "\n"
        "Output:\n"
        "  --out FILE.pdf          all pages in one PDF file\n"
        "  --out DIR               page pictures in this folder, made if missing\n"
        "                          (default, or \"\": the current folder)\n"
        "  --force                 replace the page pictures of an earlier run in the\n"
        "                          folder, and remove those numbered beyond the last page\n"
        "  --type bmp|jpg|png      picture type, 图片类型 (default: jpg)\n"
        "  --dpi 96|300|600        resolution, 分辨率dpi (default: 300)\n"
        "\n"
        "Look (the tabs' settings and defaults):\n"
        "  --rows 1..15            每个字, rows per character (default: 3)\n"
        "  --tracing-rows 0..15    描红, tracing rows per character (default: 1)\n"
        "  --color COLOR           字颜色, model copy and page number (default: #000000)\n"
        "  --trace-color COLOR     描红色 (default: #c0c0c0)\n"
        "  --grid-color COLOR      grid and line colour (default: #808000)\n"
        "  --no-model              without 首字范, the model copy\n"
        "  --no-page-numbers       without 显示页码\n"
        "  --hollow                tracing copies as outlines, 描红样式 空心\n"
        "Chinese copybook only:\n"
        "  --grid none|tian|mi|fang|hui|jiu\n"
        "                          装饰边框: 无, 田字格, 米字格, 方格, 回宫格, 九宫格\n"
        "                          (default: tian)\n"
        "  --line-style solid-dashed|solid|dashed\n"
        "                          外实里虚, 外实里实, 外虚里虚 (default: solid-dashed)\n"
        "  --two-sided             双面: even pages numbered at the left\n"
        "  --pinyin                拼音格, a pinyin band above every row\n"
        "  --sandhi                一、不变调: 一 and 不 in their changed tones in the pinyin\n"
        "  --classical, --modern   古诗文读音: the pinyin in classical readings (为 wéi,\n"
        "                          还 huán), or in today's; default: as the text reads\n"
        "  --stroke-order          笔顺, the strokes in order before each character\n"
        "  --stroke-names          笔画名称, each stroke's name under its cell of that line\n"
        "                          (implies --stroke-order)\n"
        "  --content chars|words|pinyin-to-words|words-to-pinyin\n"
        "                          内容: 单字, 词语 (words separated by spaces, 、,\n"
        "                          punctuation or line breaks), 看拼音写词语 or\n"
        "                          看词语写拼音 worksheets (default: chars)\n"
        "  --answers               答案页: an answer page after each worksheet\n"
        "  --red-answers           答案红色: the answer pages' answers in red rather\n"
        "                          than the model colour (with --answers)\n"
        "  --whole-blocks          字块不跨页: a character's rows that would not fit\n"
        "                          at the foot of a page start the next one (words'\n"
        "                          rows always do)\n"
        "\n"
        "  --screen-dpi N          pixels per inch of the screen the glyph size is\n"
        "                          measured in (default: 96)\n"
        "  --progress              show the progress bar on standard error even when it\n"
        "                          is not a terminal (it is shown on a terminal)\n"
        "  --quiet                 show no progress bar\n"
        "  --lang zh|en            the language of this help and the messages (default:\n"
        "                          zh where the locale is zh_* or C, else en)\n"
        "  -h, --help              show this help\n"
        "\n"
        "The item texts of the program (such as 米字格) are accepted as well.\n"
        "Exit status: 0 when every page was written, 1 when a file could not be\n"
        "written or the folder holds page pictures of an earlier run (see --force),\n"
        "2 for bad options, 3 when every page was written but some characters had\n"
        "no stroke data (named on standard error, drawn with their grid only).\n");
}

CopybookArguments parseCopybookArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    CopybookArguments result;
    if (!parseToolArguments(
            parser,
            {"kind", "out", "type", "dpi", "rows", "tracing-rows", "color", "trace-color",
             "grid-color", "grid", "line-style", "screen-dpi", "text-file", "content"},
            {"no-model", "no-page-numbers", "hollow", "two-sided", "pinyin", "stroke-order",
             "stroke-names", "sandhi", "force", "answers", "classical", "modern", "whole-blocks",
             "red-answers", "quiet", "progress"},
            arguments, result))
        return result;

    CopybookCommandOptions& options = result.options;
    QStringList errors;
    OptionValues values(parser, errors);
    values.pick("kind", Kinds, options.kind, "chinese, letters or digits");
    const bool chinese = options.kind == CopybookKind::Chinese;
    if (values.isSet("out") && !values.value("out").isEmpty())
        options.out = values.value("out");
    options.pdf = options.out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    values.pick("type", PictureTypeChoices, options.type, "bmp, jpg or png");
    values.pick("dpi", ResolutionChoices, options.resolution, "96, 300 or 600");
    options.force = values.isSet("force");
    if (options.pdf)
        for (const char* name : PicturesOnly)
            if (values.isSet(name))
                errors << QStringLiteral("--%1 is for page pictures, not a PDF")
                              .arg(QLatin1String(name));
    if (!chinese)
        for (const char* name : ChineseOnly)
            if (values.isSet(name))
                errors
                    << QStringLiteral("--%1 is for --kind chinese only").arg(QLatin1String(name));

    // Both tabs read the same settings into their own values.
    ChineseCopybookSettings& look = options.chinese;
    values.number("rows", 1, 15, look.rowsPerCharacter, "a count from 1 to 15");
    values.number("tracing-rows", 0, 15, look.tracingRows, "a count from 0 to 15");
    values.colour("color", look.modelColor);
    values.colour("trace-color", look.tracingColor);
    values.colour("grid-color", look.gridColor);
    values.pick("grid", GridChoices, look.gridStyle, "none, tian, mi, fang, hui or jiu");
    values.pick("line-style", LineStyleChoices, look.gridLineStyle,
                "solid-dashed, solid or dashed");
    look.modelCopy = !values.isSet("no-model");
    look.pageNumbers = !values.isSet("no-page-numbers");
    look.twoSided = values.isSet("two-sided");
    look.pinyinGrid = values.isSet("pinyin");
    look.toneSandhi = values.isSet("sandhi");
    {
        QString conflict;
        look.pinyinReading =
            readingRegisterOption(values.isSet("classical"), values.isSet("modern"), conflict);
        if (!conflict.isEmpty())
            errors << conflict;
    }
    look.strokeNames = values.isSet("stroke-names");
    look.strokeOrderLine = values.isSet("stroke-order") || look.strokeNames;
    look.hollowTracing = values.isSet("hollow");
    values.pick("content", Contents, look.content,
                "chars, words, pinyin-to-words or words-to-pinyin");
    look.answerPages = values.isSet("answers");
    look.keepBlocksWhole = values.isSet("whole-blocks");
    look.answersInRed = values.isSet("red-answers");
    // Worksheets have neither a stroke line nor stroke names; only
    // worksheets have answer pages.
    const bool worksheet = look.content == CopybookContent::PinyinToWords ||
                           look.content == CopybookContent::WordsToPinyin;
    if (chinese && worksheet)
        for (const char* name : {"stroke-order", "stroke-names"})
            if (values.isSet(name))
                errors << QStringLiteral("--%1 is not for worksheets (--content %2)")
                              .arg(QLatin1String(name), values.value("content"));
    if (chinese && !worksheet && look.answerPages)
        errors << QStringLiteral(
            "--answers is for worksheets (--content pinyin-to-words or words-to-pinyin)");
    if (chinese && look.answersInRed && !look.answerPages)
        errors << QStringLiteral("--red-answers is for answer pages (--answers)");
    int screenDpi = 96;
    values.number("screen-dpi", 1, 10000, screenDpi, "a resolution from 1 to 10000");
    options.screenPointsPerPixel = 72.0 / screenDpi;
    options.progress = progressChoice(values.isSet("quiet"), values.isSet("progress"));

    const QStringList texts = parser.positionalArguments();
    if (texts.size() > 1)
        errors << QStringLiteral("give one TEXT (quote it if it holds spaces)");
    const auto letterType =
        options.kind == CopybookKind::Digits ? LetterPageType::Digits : LetterPageType::Letters;
    if (values.isSet("text-file")) {
        if (!texts.isEmpty())
            errors << QStringLiteral("--text-file takes no TEXT");
        else if (QString problem;
                 const auto text = readTextFile(values.value("text-file"), problem))
            options.text = *text;
        else {
            // The file's problem alone: the text it did not give is no other fault.
            result.error = problem;
            result.offerHelp = false;
            return result;
        }
    } else if (!texts.isEmpty())
        options.text = texts.front();
    else
        options.text = chinese ? chineseCopybookSampleText() : letterCopybookSampleText(letterType);
    if (options.text.isEmpty())
        errors << QStringLiteral("TEXT is empty");
    else if (chinese && copybookCharacters(options.text).isEmpty())
        errors << QStringLiteral("TEXT \"%1\" holds no Chinese character").arg(options.text);
    else if (!chinese && !typedTextAllowed(letterType, options.text))
        errors << QStringLiteral("TEXT \"%1\" holds characters other than %2")
                      .arg(options.text, letterType == LetterPageType::Letters
                                             ? QStringLiteral("the letters A-Z and a-z")
                                             : QStringLiteral("the digits 0-9"));
    else if (const QString refused = readReadingText(options.text).error;
             chinese && !refused.isEmpty())
        errors << refused; // a bracketed reading the character does not have

    LetterPageSettings& letters = options.letters;
    letters.type = letterType;
    letters.text = options.text;
    letters.rowsPerCharacter = look.rowsPerCharacter;
    letters.tracingRows = look.tracingRows;
    letters.modelColor = look.modelColor;
    letters.tracingColor = look.tracingColor;
    letters.gridColor = look.gridColor;
    letters.showModel = look.modelCopy;
    letters.showPageNumber = look.pageNumbers;
    letters.hollowTracing = look.hollowTracing;
    letters.screenPointsPerPixel = options.screenPointsPerPixel;
    result.error = errors.join(QLatin1Char('\n'));
    return result;
}

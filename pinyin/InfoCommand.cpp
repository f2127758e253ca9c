// SPDX-License-Identifier: MIT
#include "pinyin/InfoCommand.h"

#include "assets/CharacterData.h"
#include "output/HeadlessTool.h"
#include "pinyin/TextPinyin.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {

struct CharacterFacts {
    QString character;
    QString pinyin; // empty for a 儿 that only adds 儿化 to the syllable before it
    QStringList readings;
    int strokes = 0;           // 0: unknown
    QList<int> radicalStrokes; // 1-based
    QStringList strokeNames;
};

CharacterFacts factsOf(const TextCharacter& c, const QString& pinyin) {
    CharacterFacts facts{QString::fromUcs4(&c.code, 1), pinyin, readingsOf(c.code), 0, {}, {}};
    if (!facts.readings.isEmpty()) {
        facts.strokes = int(strokeMediansOf(c.code).size());
        for (const int index : radicalStrokesOf(c.code))
            facts.radicalStrokes.append(index + 1);
        facts.strokeNames = strokeNamesOf(c.code);
    }
    return facts;
}

QString joined(const QList<int>& numbers, QStringView separator) {
    QStringList parts;
    for (const int n : numbers)
        parts.append(QString::number(n));
    return parts.join(separator);
}

QString asLine(const CharacterFacts& f) {
    const QString none = QStringLiteral("-");
    return QStringList{f.character,
                       f.pinyin.isEmpty() ? none : f.pinyin,
                       f.readings.isEmpty() ? none : f.readings.join(u' '),
                       f.strokes ? QString::number(f.strokes) : none,
                       f.radicalStrokes.isEmpty() ? none : joined(f.radicalStrokes, u","),
                       f.strokeNames.isEmpty() ? none : f.strokeNames.join(u' ')}
               .join(u'\t') +
           u'\n';
}

QString quoted(const QString& text) {
    return u'"' + text + u'"'; // characters and pinyin need no escapes
}

QString asJson(const CharacterFacts& f) {
    const QString null = QStringLiteral("null");
    QStringList readings;
    for (const QString& r : f.readings)
        readings.append(quoted(r));
    QStringList names;
    for (const QString& n : f.strokeNames)
        names.append(quoted(n));
    const bool known = !f.readings.isEmpty();
    const bool erhua = known && f.pinyin.isEmpty(); // 一会儿: "huìr" on 会, "" on 儿
    return QStringLiteral(R"({"char": %1, "pinyin": %2, %7"readings": %3, "strokes": %4, )"
                          R"("radicalStrokes": %5, "strokeNames": %6})")
        .arg(quoted(f.character), known ? quoted(f.pinyin) : null,
             known ? u'[' + readings.join(QStringLiteral(", ")) + u']' : null,
             f.strokes ? QString::number(f.strokes) : null,
             known ? u'[' + joined(f.radicalStrokes, u", ") + u']' : null,
             known ? u'[' + names.join(QStringLiteral(", ")) + u']' : null,
             erhua ? QStringLiteral(R"("erhuaSuffix": true, )") : QString());
}

// The line with each character and its bracket replaced by its syllable, the
// syllables of neighbouring characters separated by one space.
QString pinyinLine(QStringView line, const QList<TextCharacter>& characters,
                   const QStringList& pinyin) {
    QString out;
    qsizetype at = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const TextCharacter& c = characters[i];
        out += line.sliced(at, c.position - at);
        const bool erhua = pinyin[i].isEmpty() && !readingsOf(c.code).isEmpty();
        if (c.joinsPrevious && !erhua)
            out += u' ';
        if (!erhua) // its r is on the syllable before it
            out += pinyin[i].isEmpty() ? line.sliced(c.position, c.length).toString() : pinyin[i];
        at = c.position + c.length;
    }
    out += line.sliced(at);
    return out + u'\n';
}

} // namespace

InfoArguments parseInfoArguments(const QStringList& arguments) {
    InfoArguments result;
    QCommandLineParser parser;
    if (!parseToolArguments(parser, {"text-file"},
                            {"json", "pinyin", "sandhi", "classical", "modern"}, arguments, result))
        return result;
    if (parser.isSet(QStringLiteral("text-file")) && !parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("--text-file takes no TEXT");
        return result;
    }
    result.options.textFile = parser.value(QStringLiteral("text-file"));
    if (parser.isSet(QStringLiteral("json")) && parser.isSet(QStringLiteral("pinyin"))) {
        result.error = QStringLiteral("--json and --pinyin exclude each other");
        return result;
    }
    result.options.format = parser.isSet(QStringLiteral("json"))     ? InfoFormat::Json
                            : parser.isSet(QStringLiteral("pinyin")) ? InfoFormat::PinyinOnly
                                                                     : InfoFormat::Lines;
    result.options.toneSandhi = parser.isSet(QStringLiteral("sandhi"));
    result.options.reading =
        readingRegisterOption(parser.isSet(QStringLiteral("classical")),
                              parser.isSet(QStringLiteral("modern")), result.error);
    if (!result.error.isEmpty())
        return result;
    result.options.text = parser.positionalArguments();
    return result;
}

QString infoUsage() {
    return QStringLiteral(
        "Usage: momiao-info [options] [TEXT]\n"
        "Prints for each Chinese character of TEXT, or of each line of standard input,\n"
        "its reading in context, all its readings, its stroke count, the strokes of its\n"
        "radical and the names of its strokes, one character a line, separated by tabs.\n"
        "A reading in brackets right after a character forces it: 长(zhǎng), 长（zhǎng）,\n"
        "长(zhang3).\n"
        "\n"
        "Options:\n"
        "  --json     one JSON array per input line, one object per character\n"
        "  --pinyin   only the pinyin of each line, other characters kept as they are\n"
        "  --sandhi   一 and 不 take their changed tones (一、不变调)\n"
        "  --classical, --modern\n"
        "             classical readings (古诗文读音: 为 wéi, 还 huán) or today's; without\n"
        "             either, each line as it reads\n"
        "  --text-file FILE\n"
        "             the lines of FILE (- for standard input), UTF-8 or GB 18030, each\n"
        "             line in its own context\n"
        "  -h, --help show this help\n"
        "\n"
        "Exit status: 0, or 2 for bad options, input that is not UTF-8 or a refused reading.\n");
}

QString describeInfoLine(QStringView line, const InfoOptions& options, QString& error) {
    const ReadingText text = readReadingText(line);
    error = text.error;
    const QStringList pinyin =
        pinyinInContext(text.characters, {options.toneSandhi, options.reading});
    if (options.format == InfoFormat::PinyinOnly)
        return pinyinLine(line, text.characters, pinyin);
    QStringList parts;
    for (qsizetype i = 0; i < text.characters.size(); ++i) {
        const CharacterFacts facts = factsOf(text.characters[i], pinyin[i]);
        parts.append(options.format == InfoFormat::Json ? asJson(facts) : asLine(facts));
    }
    if (options.format == InfoFormat::Json)
        return u'[' + parts.join(QStringLiteral(", ")) + QStringLiteral("]\n");
    return parts.join(QString());
}

int runInfoCommand(const InfoOptions& options, QIODevice& input, QTextStream& out,
                   QTextStream& errors) {
    int status = 0;
    auto describe = [&](QStringView line, qsizetype number) {
        QString error;
        out << describeInfoLine(line, options, error);
        if (!error.isEmpty()) {
            errors << "momiao-info: "
                   << (number > 0 ? QStringLiteral("line %1: ").arg(number) : QString()) << error
                   << "\n";
            status = 2;
        }
    };
    if (!options.text.isEmpty()) {
        describe(options.text.join(u' '), 0);
        return status;
    }
    if (!options.textFile.isEmpty()) {
        QString problem;
        const std::optional<QString> text = readTextFile(options.textFile, problem);
        if (!text) {
            errors << "momiao-info: " << problem << "\n";
            return 2;
        }
        QStringList lines = text->split(u'\n');
        if (lines.size() > 1 && lines.back().isEmpty())
            lines.removeLast(); // the end of the last line
        for (qsizetype number = 0; number < lines.size(); ++number) {
            QStringView line = lines[number];
            if (line.endsWith(u'\r'))
                line.chop(1);
            describe(line, number + 1);
        }
        return status;
    }
    for (qsizetype number = 1;; ++number) {
        QByteArray bytes = input.readLine();
        if (bytes.isEmpty() && input.atEnd())
            break; // a pipe tells its end only when a read finds nothing more
        if (bytes.endsWith('\n'))
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError()) {
            errors << "momiao-info: line " << number << " is not UTF-8\n";
            return 2;
        }
        describe(line, number);
    }
    return status;
}

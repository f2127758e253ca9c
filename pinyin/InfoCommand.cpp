// SPDX-License-Identifier: MIT
#include "pinyin/InfoCommand.h"

#include "assets/CharacterData.h"
#include "output/HeadlessTool.h"
#include "pinyin/TextPinyin.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>
#include <utility>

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
void writePinyinLine(QStringView line, const QList<TextCharacter>& characters,
                     const QStringList& pinyin, QTextStream& out) {
    qsizetype at = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const TextCharacter& c = characters[i];
        out << line.sliced(at, c.position - at);
        const bool erhua = pinyin[i].isEmpty() && !readingsOf(c.code).isEmpty();
        if (c.joinsPrevious && !erhua)
            out << u' ';
        if (erhua) { // its r is on the syllable before it
        } else if (pinyin[i].isEmpty()) {
            out << line.sliced(c.position, c.length);
        } else {
            out << pinyin[i];
        }
        at = c.position + c.length;
    }
    out << line.sliced(at) << u'\n';
}

// Writes the description of one line, character by character, so that no
// copy of the whole description is held; false with `error` set, and nothing
// written, when the line holds a refused reading.
bool writeInfoLine(QStringView line, const InfoOptions& options, QTextStream& out, QString& error) {
    const ReadingText text = readReadingText(line);
    error = text.error;
    if (!error.isEmpty())
        return false;
    const QStringList pinyin =
        pinyinInContext(text.characters, {options.toneSandhi, options.reading});
    if (options.format == InfoFormat::PinyinOnly) {
        writePinyinLine(line, text.characters, pinyin, out);
        return true;
    }
    const bool json = options.format == InfoFormat::Json;
    if (json)
        out << u'[';
    for (qsizetype i = 0; i < text.characters.size(); ++i) {
        const CharacterFacts facts = factsOf(text.characters[i], pinyin[i]);
        if (json)
            out << (i > 0 ? QStringLiteral(", ") : QString()) << asJson(facts);
        else
            out << asLine(facts);
    }
    if (json)
        out << "]\n";
    return true;
}

// The lines of a byte stream one by one, each without its line break (LF or
// CR LF), holding at most one line of LargestInfoLine bytes and one chunk.
class LineReader {
public:
    explicit LineReader(QIODevice& input) : m_input(input) {}
    enum class Got { Line, End, TooLong, Failed };

    // Whether the next line has come already, whole.
    bool lineReady() const { return m_buffer.indexOf('\n', m_start) >= 0; }

    Got next(QByteArray& line) {
        while (true) {
            const qsizetype end = m_buffer.indexOf('\n', m_start + m_searched);
            if (end >= 0) {
                if (end - m_start > LargestInfoLine)
                    return Got::TooLong;
                line = m_buffer.sliced(m_start, end - m_start);
                m_start = end + 1;
                m_searched = 0;
                if (line.endsWith('\r'))
                    line.chop(1);
                return Got::Line;
            }
            m_searched = m_buffer.size() - m_start;
            if (m_searched > LargestInfoLine + 1)
                return Got::TooLong;
            // What was handed out goes before more is read.
            m_buffer.remove(0, std::exchange(m_start, 0));
            char chunk[65536];
            const qint64 got = m_input.read(chunk, sizeof chunk);
            if (got > 0) {
                m_buffer.append(chunk, got);
                continue;
            }
            if (const auto* in = dynamic_cast<const StandardInput*>(&m_input);
                in && !in->failure().isEmpty())
                return Got::Failed;
            if (m_buffer.isEmpty())
                return Got::End;
            // The last line, without its line break.
            line = std::exchange(m_buffer, QByteArray());
            m_searched = 0;
            if (line.endsWith('\r'))
                line.chop(1);
            return Got::Line;
        }
    }

private:
    QIODevice& m_input;
    QByteArray m_buffer;
    qsizetype m_start = 0;    // where the next line begins in the buffer
    qsizetype m_searched = 0; // how far from there the buffer holds no line break
};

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
    return QCoreApplication::translate(
        "momiao-info",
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
        "  --lang zh|en\n"
        "             the language of this help and the messages (default: zh where\n"
        "             the locale is zh_* or C, else en)\n"
        "  -h, --help show this help\n"
        "\n"
        "Lines of up to 1 MB are read, text files of up to 64 MB.\n"
        "Exit status: 0; 1 when standard output cannot be written; 2 for bad options,\n"
        "input that is not UTF-8, a line or file over its limit or a refused reading.\n");
}

QString describeInfoLine(QStringView line, const InfoOptions& options, QString& error) {
    QString description;
    QTextStream out(&description);
    writeInfoLine(line, options, out, error);
    out.flush();
    return description;
}

int runInfoCommand(const InfoOptions& options, QIODevice& input, QTextStream& out,
                   QTextStream& errors) {
    // What was answered goes out; 1 when it cannot.
    const auto flushed = [&] {
        out.flush();
        if (out.status() == QTextStream::Ok)
            return 0;
        errors << standardOutputFailure(QStringLiteral("momiao-info"),
                                        out.device() ? out.device()->errorString() : QString());
        return 1;
    };
    const auto report = [&](qsizetype number, const QString& problem) {
        if (const int status = flushed(); status != 0)
            return status;
        errors << "momiao-info: "
               << (number > 0 ? QStringLiteral("line %1: ").arg(number) : QString()) << problem
               << "\n";
        errors.flush();
        return 2;
    };
    // Each line is answered once no further line has come with it, so a
    // script that sends one line and waits for its answer gets it, and a
    // file is not written one line at a time.
    const auto describe = [&](QStringView line, qsizetype number, bool answerNow) {
        QString error;
        if (!writeInfoLine(line, options, out, error))
            return report(number, error);
        return answerNow ? flushed() : 0;
    };
    if (!options.text.isEmpty())
        return describe(options.text.join(u' '), 0, true);

    QBuffer file;
    std::optional<QStringDecoder> fileDecoder;
    if (!options.textFile.isEmpty()) {
        QString problem;
        std::optional<QByteArray> bytes =
            readTextFileBytes(options.textFile, LargestTextFile, problem);
        const QString name = options.textFile == QLatin1String("-")
                                 ? QStringLiteral("standard input")
                                 : options.textFile;
        if (bytes) {
            // The whole file decides its encoding, each line is decoded alone:
            // GB 18030 never puts a line break inside a character.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(utf8.decode(*bytes));
            if (!utf8.hasError())
                fileDecoder.emplace(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            else if (QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
                     gb18030.isValid() &&
                     ((void)QString(gb18030.decode(*bytes)), !gb18030.hasError()))
                fileDecoder.emplace("GB18030", QStringDecoder::Flag::Stateless);
            else
                problem = QStringLiteral("%1 is neither UTF-8 nor GB 18030 text").arg(name);
        }
        if (!fileDecoder)
            return report(0, problem);
        if (bytes->startsWith("\xef\xbb\xbf"))
            bytes->remove(0, 3);
        file.setData(*bytes);
        file.open(QIODevice::ReadOnly);
    }
    LineReader lines(fileDecoder ? static_cast<QIODevice&>(file) : input);
    for (qsizetype number = 1;; ++number) {
        QByteArray bytes;
        switch (lines.next(bytes)) {
        case LineReader::Got::End:
            return flushed();
        case LineReader::Got::TooLong:
            return report(number, QStringLiteral("longer than %1 MB, the longest line read")
                                      .arg(LargestInfoLine / (1024 * 1024)));
        case LineReader::Got::Failed:
            return report(0, QStringLiteral("cannot read standard input: %1")
                                 .arg(dynamic_cast<const StandardInput&>(input).failure()));
        case LineReader::Got::Line:
            break;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QStringDecoder& decoder = fileDecoder ? *fileDecoder : utf8;
        const QString line = decoder.decode(bytes);
        if (decoder.hasError()) {
            if (const int status = flushed(); status != 0)
                return status;
            errors << "momiao-info: line " << number << " is not UTF-8\n";
            return 2;
        }
        if (const int status = describe(line, number, !lines.lineReady()); status != 0)
            return status;
    }
}

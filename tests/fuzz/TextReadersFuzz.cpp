// SPDX-License-Identifier: MIT
// A libFuzzer target for the readers of text a user hands the program: the
// decoding of --text-file (UTF-8 or GB 18030), the lines of momiao-info's
// input, the reading of bracketed readings, and the word list files of the
// copybook. Each input goes through all of them; a crash, a sanitizer report
// or a broken promise (checked below) is a finding.
#include "copybook/WordListFile.h"
#include "output/HeadlessTool.h"
#include "pinyin/InfoCommand.h"
#include "pinyin/ReadingText.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool promise) {
    if (!promise)
        std::abort();
}

// The characters lie in the text in order, each within it, none empty.
void checkReadingText(QStringView text) {
    const ReadingText read = readReadingText(text);
    qsizetype end = 0;
    for (const TextCharacter& c : read.characters) {
        check(c.position >= end && c.length > 0 && c.position + c.length <= text.size());
        end = c.position + c.length;
    }
}

void checkInfoLines(const QByteArray& bytes, InfoFormat format) {
    InfoOptions options;
    options.format = format;
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    QByteArray written;
    QBuffer output(&written);
    output.open(QIODevice::WriteOnly);
    QTextStream out(&output);
    QString reported;
    QTextStream errors(&reported);
    const int status = runInfoCommand(options, input, out, errors);
    errors.flush();
    check(status == 0 || status == 2);
    check((status == 0) == reported.isEmpty());
    // Every line answered ends in a line break.
    check(written.isEmpty() || written.endsWith('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> text = decodeUtf8OrGb18030(bytes)) {
        // No character takes more units than its bytes (one byte order mark
        // is dropped; a second would be a character of the text).
        check(text->size() <= bytes.size());
        for (const QStringView line : QStringView(*text).split(u'\n'))
            checkReadingText(line);
    }
    checkInfoLines(bytes, InfoFormat::Json);
    checkInfoLines(bytes, InfoFormat::PinyinOnly);
    const WordListRead list = wordListOf(bytes, QStringLiteral("fuzz.txt"));
    check(list.text.isEmpty() || list.error.isEmpty());
    check(!list.text.contains(u'\n') && !list.text.contains(u'\t'));
    return 0;
}

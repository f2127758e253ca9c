// SPDX-License-Identifier: MIT
// --text-file of the command-line tools: texts longer than one argument may be.
#include "copybook/CopybookOptions.h"
#include "output/ExportOptions.h"
#include "output/HeadlessTool.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// About 1 MB of text: far more than the 128 kB one argument may hold. 𠀀
// lies outside the Basic Multilingual Plane and takes four bytes either way.
QString megabyteText() {
    QString text;
    while (text.size() < 520'000)
        text += QStringLiteral("永远的我们一起学习汉字笔顺𠀀\n");
    return text;
}

struct TextFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("text.txt"));
    explicit TextFile(const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
    }
};

QByteArray inGb18030(const QString& text) {
    QStringEncoder encoder("GB18030");
    EXPECT_TRUE(encoder.isValid());
    return encoder.encode(text);
}

} // namespace

TEST(TextFile, ReadsAMegabyteOfUtf8OrGb18030) {
    const QString text = megabyteText();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte order mark", "\xef\xbb\xbf" + text.toUtf8()},
        {"GB 18030", inGb18030(text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 1'000'000);
        const TextFile file(c.bytes);
        QString error;
        const std::optional<QString> read = readTextFile(file.path, error);
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(*read, text);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(TextFile, AMissingFileOrOtherBytesAreErrorsNamingTheFile) {
    QString error;
    EXPECT_FALSE(readTextFile(QStringLiteral("/nonexistent/text.txt"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/text.txt"))) << error.toStdString();

    const TextFile binary(QByteArray("\xff\xfe\xff\x00\x81", 5));
    error.clear();
    EXPECT_FALSE(readTextFile(binary.path, error));
    EXPECT_TRUE(error.contains(binary.path)) << error.toStdString();
}

TEST(TextFile, BothToolsTakeTheirTextFromIt) {
    const TextFile file(megabyteText().toUtf8());
    const ExportArguments exported =
        parseExportArguments({QStringLiteral("--text-file"), file.path});
    EXPECT_EQ(exported.error, QString());
    EXPECT_EQ(exported.options.texts, QStringList{megabyteText()});
    const CopybookArguments copybook =
        parseCopybookArguments({QStringLiteral("--text-file"), file.path});
    EXPECT_EQ(copybook.error, QString());
    EXPECT_EQ(copybook.options.text, megabyteText());

    // The text comes from one place only.
    EXPECT_TRUE(
        parseExportArguments({QStringLiteral("--text-file"), file.path, QStringLiteral("永")})
            .error.contains(QStringLiteral("--text-file")));
    EXPECT_TRUE(
        parseExportArguments({QStringLiteral("--text-file"), file.path, QStringLiteral("--all")})
            .error.contains(QStringLiteral("--text-file")));
    EXPECT_TRUE(
        parseCopybookArguments({QStringLiteral("--text-file"), file.path, QStringLiteral("永")})
            .error.contains(QStringLiteral("--text-file")));
    EXPECT_TRUE(
        parseCopybookArguments({QStringLiteral("--text-file"), QStringLiteral("/nonexistent")})
            .error.contains(QStringLiteral("/nonexistent")));
}

// SPDX-License-Identifier: MIT
#pragma once

#include "assets/InterfaceLanguage.h"
#include "output/WholeFileWrite.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <optional>

// What the command-line tools (momiao-export, momiao-copybook) share: they
// paint with fonts, which needs a GUI application, but never a screen.

// Call before the QGuiApplication is made: chooses the offscreen platform
// unless one is set, and keeps standard error to the tool's own reports,
// without the platform's notes about a session a headless run never has or
// the image libraries' warnings (prepareProcess is called too).
void prepareHeadlessTool();

// What every tool does first. A standard descriptor that is closed is held
// by /dev/null opened for reading, so no file the tool opens takes its
// number and a write to a closed standard output fails as it should.
// Arguments are text: the first that is not UTF-8 is named on standard error
// and the tool ends with status 2 (returned); nothing when the tool goes on.
std::optional<int> startTool(const QString& tool, int argc, char* argv[]);

// Prints `usage` when help was asked for, or the error, with a hint at
// --help when `offerHelp`; the exit status to end with then (0, 1 when the
// help could not be written, or 2), nothing when the tool goes on.
std::optional<int> answerHelpOrError(const QString& tool, bool helpRequested, const QString& usage,
                                     const QString& error, bool offerHelp = true);
template <typename Arguments>
std::optional<int> answerHelpOrError(const QString& tool, const Arguments& arguments,
                                     const QString& usage) {
    return answerHelpOrError(tool, arguments.helpRequested, usage, arguments.error,
                             arguments.offerHelp);
}

// The tool's arguments after its name, parsed by `parse` once its language is
// chosen and installed (chooseToolLanguage takes --lang out of them), so the
// parser's errors and the help are in that language; a bad --lang is the
// error reported.
template <typename Parse> auto parseToolCommandLine(QCoreApplication& application, Parse parse) {
    QStringList arguments = application.arguments().mid(1);
    const QString languageError = chooseToolLanguage(application, arguments);
    auto parsed = parse(arguments);
    if (!languageError.isEmpty()) {
        parsed.error = languageError;
        parsed.helpRequested = false;
    }
    return parsed;
}

// Standard output written straight to its descriptor, every write checked:
// a full disk, a closed descriptor or, where SIGPIPE is ignored, a closed
// pipe fail the write and are kept as failure(). Where SIGPIPE has its
// default action a closed pipe ends the tool, as it ends other tools.
class StandardOutput final : public DescriptorWriter {
public:
    StandardOutput();
};

// The message for a failed write to standard output, one line.
QString standardOutputFailure(const QString& tool, const QString& reason);

// Standard input read straight from its descriptor: a read returns what has
// arrived, so a tool answers each line as it comes.
class StandardInput final : public QIODevice {
public:
    StandardInput();
    bool isSequential() const override { return true; }
    // The system's reason when a read failed; empty at the end of the input.
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char* data, qint64 length) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QString m_failure;
};

// The largest --text-file: 64 MB.
inline constexpr qint64 LargestTextFile = qint64(64) * 1024 * 1024;

// The text of `--text-file FILE` ("-" for standard input), in UTF-8 or, when
// it is not valid UTF-8, GB 18030; a byte order mark is dropped. Texts up to
// LargestTextFile fit, where one command-line argument holds at most 128 kB;
// a larger file is refused before it is read (or, from a pipe or device,
// once more has come). On failure returns nothing and sets `error` to a
// message naming the file.
std::optional<QString> readTextFile(const QString& path, QString& error);

// The bytes of --text-file, at most `limit`; nothing, with `error` set,
// when the file cannot be read or holds more.
std::optional<QByteArray> readTextFileBytes(const QString& path, qint64 limit, QString& error);

// Bytes as text: UTF-8 or, when they are not valid UTF-8, GB 18030, a byte
// order mark dropped; nothing when they are neither.
std::optional<QString> decodeUtf8OrGb18030(const QByteArray& bytes);

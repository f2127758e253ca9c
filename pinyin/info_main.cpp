// SPDX-License-Identifier: MIT
// momiao-info: the readings and strokes of Chinese characters, for scripts.
#include "assets/AssetError.h"
#include "output/HeadlessTool.h"
#include "pinyin/InfoCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        (void)decoder.decode(QByteArrayView(argv[i]));
        if (decoder.hasError()) {
            errors << "momiao-info: argument " << i << " is not UTF-8\n";
            return 2;
        }
    }
    const InfoArguments arguments = parseInfoArguments(application.arguments().mid(1));
    if (const auto status = answerHelpOrError(
            QStringLiteral("momiao-info"), arguments.helpRequested, infoUsage(), arguments.error))
        return *status;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    QTextStream out(stdout);
    try {
        return runInfoCommand(arguments.options, input, out, errors);
    } catch (const AssetError& error) {
        errors << "momiao-info: " << error.message() << "\n";
        return 1;
    }
}

// SPDX-License-Identifier: MIT
#include "output/BatchExportList.h"

#include "assets/TextCharacters.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

QStringList batchExportCharacters(const QString& text, const QString& supportedCharacters) {
    const QList<uint> codes = supportedCharacters.toUcs4();
    const QSet<uint> supported(codes.begin(), codes.end());
    QStringList characters;
    for (const QString& character : splitCharacters(text))
        if (supported.contains(singleCodePoint(character)))
            characters << character;
    return characters;
}

QString exportStoppedMessage(const QString& problem, const QString& path, int written) {
    const QString file = QDir::toNativeSeparators(path);
    QString text = problem;
    if (!text.contains(file))
        text += QLatin1Char('\n') + file;
    return text + QCoreApplication::translate("BatchExportDialog", "\n已导出%n张图片，导出已停止。",
                                              nullptr, written);
}

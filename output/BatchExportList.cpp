// SPDX-License-Identifier: MIT
#include "output/BatchExportList.h"

#include <QDir>
#include <QSet>

QStringList batchExportCharacters(const QString& text, const QString& supportedCharacters) {
    const QSet<QChar> supported(supportedCharacters.begin(), supportedCharacters.end());
    QStringList characters;
    // Supported characters are single UTF-16 units; a surrogate never matches.
    for (const QChar unit : text)
        if (!unit.isSurrogate() && supported.contains(unit))
            characters << QString(unit);
    return characters;
}

QString exportStoppedMessage(const QString& problem, const QString& path, int written) {
    const QString file = QDir::toNativeSeparators(path);
    QString text = problem;
    if (!text.contains(file))
        text += QLatin1Char('\n') + file;
    return text + QStringLiteral("\n已导出%1张图片，导出已停止。").arg(written);
}

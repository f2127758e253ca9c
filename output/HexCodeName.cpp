// SPDX-License-Identifier: MIT
#include "output/HexCodeName.h"

#include <QList>

QString HexCodeName(const QString& character) {
    QString name;
    for (const uint code : character.toUcs4())
        name += QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    return name;
}

// SPDX-License-Identifier: MIT
#include "output/HexCodeName.h"

QString HexCodeName(const QString& character) {
    QString name;
    for (const QChar unit : character)
        name += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return name;
}

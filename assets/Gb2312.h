// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// True when the two bytes are the GBK code of a GB 2312 level-1 or level-2
// Chinese character: rows B0 to F7, cells A1 to FE, less the five unassigned
// codes D7FA to D7FE. That is exactly 6763 codes.
constexpr bool isGb2312HanziCode(unsigned char lead, unsigned char trail) {
    if (lead < 0xB0 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE)
        return false;
    return !(lead == 0xD7 && trail >= 0xFA);
}

// Decodes pairs already checked with isGb2312HanziCode as GBK, independent of
// the machine's locale. `what` names the table in the error thrown when the
// decoder is unavailable or does not give one character per pair.
QString decodeGb2312Pairs(QByteArrayView pairs, const QString& what);

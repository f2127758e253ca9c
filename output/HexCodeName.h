// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A character's file name by its code: every UTF-16 unit as four upper-case
// hexadecimal digits, joined. "永" gives "6C38".
QString HexCodeName(const QString& character);

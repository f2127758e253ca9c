// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A character's file name by its code: every code point in upper-case
// hexadecimal digits, at least four, joined. "永" gives "6C38", "𠀀" (outside
// the Basic Multilingual Plane) "20000".
QString HexCodeName(const QString& character);

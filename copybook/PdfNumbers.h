// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cmath>
#include <string>

// Numbers as PDF writes them, appended without locale or a QString between:
// a page holds tens of thousands of them.

inline void appendNumber(std::string& out, long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// `value` with at most three decimals and no trailing zeros.
inline void appendDecimal(std::string& out, double value) {
    long thousandths = std::lround(value * 1000);
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    appendNumber(out, thousandths / 1000);
    int fraction = int(thousandths % 1000);
    if (fraction == 0)
        return;
    char digits[4] = {'.', char('0' + fraction / 100), char('0' + fraction / 10 % 10),
                      char('0' + fraction % 10)};
    int length = 4;
    while (digits[length - 1] == '0')
        --length;
    out.append(digits, length);
}

// `part` / `whole` (a colour channel of 255) in three decimals, enough to
// give back the channel.
inline void appendFraction(std::string& out, int part, int whole) {
    appendDecimal(out, double(part) / whole);
}

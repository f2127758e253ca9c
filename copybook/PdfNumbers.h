// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <string>

// Numbers as PDF writes them, appended without locale or a QString between:
// a page holds tens of thousands of them.

// The whole number nearest `value`, halves away from zero, as std::lround
// gives it but without a call into the maths library: a page rounds every
// point it draws. Taking off the whole part leaves the fraction exactly.
inline long nearestWhole(double value) {
    const long whole = long(value);
    const double fraction = value - double(whole);
    return whole + long(fraction >= 0.5) - long(fraction <= -0.5);
}

// Room enough for any long in decimal.
inline constexpr int NumberChars = 24;

// `value` in decimal at `at`; returns the end.
inline char* writeNumber(char* at, long value) {
    return std::to_chars(at, at + NumberChars, value).ptr;
}

inline void appendNumber(std::string& out, long value) {
    char digits[NumberChars];
    out.append(digits, writeNumber(digits, value));
}

// `value` with at most three decimals and no trailing zeros.
inline void appendDecimal(std::string& out, double value) {
    long thousandths = nearestWhole(value * 1000);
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

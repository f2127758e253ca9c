// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/LetterPageGeometry.h"

#include <QString>

// The texts the copybook tabs start with, which momiao-copybook takes when
// given none.
// Thirty-three characters of a children's song, all of them supported.
inline QString chineseCopybookSampleText() {
    return QStringLiteral("让我们荡起双桨小船儿推开波浪海面倒映着美丽的白塔四周环绕着绿树红墙");
}
inline QString letterCopybookSampleText(LetterPageType type) {
    return type == LetterPageType::Letters
               ? QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz")
               : QStringLiteral("0123456789");
}

// The titles of the print jobs and of the PDFs.
inline QString chineseCopybookTitle() {
    return QStringLiteral("语文汉字字帖");
}
inline QString letterCopybookTitle(LetterPageType type) {
    return type == LetterPageType::Letters ? QStringLiteral("英文字母字帖")
                                           : QStringLiteral("数学数字字帖");
}

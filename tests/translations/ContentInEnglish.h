// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The Chinese the English texts keep as content: the characters and stroke
// names the tools' help gives as examples, and the marks that separate words
// or bracket a reading in Chinese text.
inline const QStringList& chineseContentInEnglish() {
    static const QStringList content{QStringLiteral("长（zhǎng）"), QStringLiteral("、"),
                                     QStringLiteral("永"),          QStringLiteral("横折钩"),
                                     QStringLiteral("竖弯钩"),      QStringLiteral("为"),
                                     QStringLiteral("还"),          QStringLiteral("长"),
                                     QStringLiteral("一"),          QStringLiteral("不")};
    return content;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The Chinese the English texts keep as content: the characters and stroke
// names the tools' help gives as examples, the marks that separate words or
// bracket a reading in Chinese text, and the names of the grids and of the
// copybook's lines, which a teacher knows them by, kept beside their English
// ("Tian grid (田字格)").
inline const QStringList& chineseContentInEnglish() {
    static const QStringList content{
        QStringLiteral("长（zhǎng）"), QStringLiteral("、"),     QStringLiteral("永"),
        QStringLiteral("横折钩"),      QStringLiteral("竖弯钩"), QStringLiteral("为"),
        QStringLiteral("还"),          QStringLiteral("长"),     QStringLiteral("一"),
        QStringLiteral("不"),          QStringLiteral("田字格"), QStringLiteral("米字格"),
        QStringLiteral("方格"),        QStringLiteral("回宫格"), QStringLiteral("九宫格"),
        QStringLiteral("拼音格"),      QStringLiteral("笔顺")};
    return content;
}

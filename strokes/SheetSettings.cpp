// SPDX-License-Identifier: MIT
#include "strokes/SheetSettings.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

QString sheetSettingsProblem(const SheetSettings& settings) {
    if (settings.fontSize < 1)
        return QCoreApplication::translate("SheetSettings", "请输入大于0的字号！");
    if (settings.perRow < 1)
        return QCoreApplication::translate("SheetSettings", "请输入大于0的每行个数！");
    return {};
}

int parseCountText(const QString& text) {
    const QString digits = text.trimmed();
    qint64 value = 0;
    for (const QChar c : digits) {
        if (!c.isDigit())
            return 0;
        value = std::min<qint64>(value * 10 + c.digitValue(), INT_MAX);
    }
    return int(value);
}

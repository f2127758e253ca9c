// SPDX-License-Identifier: MIT
#include "output/AllPicOut.h"

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("批量导出汉字笔顺"));
}

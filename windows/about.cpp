// SPDX-License-Identifier: MIT
#include "windows/about.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("关于"));
}

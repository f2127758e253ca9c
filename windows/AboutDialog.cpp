// SPDX-License-Identifier: MIT
#include "windows/AboutDialog.h"

#include "windows/AboutContent.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("关于"));
    // A dialog border: a title and a close button, neither resizable nor
    // minimisable; with no parent Qt places it in the middle of the desktop.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(AboutClientSize);
    buildAboutContent(this);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The About dialog.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};

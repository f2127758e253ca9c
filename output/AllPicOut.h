// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The batch export dialog.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

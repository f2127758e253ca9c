// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The About dialog "关于": a fixed dialog in the middle of the desktop with
// what the program covers, a picture, "确定" and the credits of its data.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTimer;

// The borderless full-screen stroke-order window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QTimer* tmr1 = nullptr; // stroke-by-stroke display, 800 ms
    QTimer* tmr2 = nullptr; // deferred query, 500 ms
};

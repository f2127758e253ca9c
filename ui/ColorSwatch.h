// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFrame>

// A colour swatch: a small sunken panel showing a colour; a click asks the
// owner to pick a new one.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

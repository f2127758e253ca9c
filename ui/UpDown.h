// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// An up-down control attached to a number field: its arrows step the
// field's number within minimum … maximum and write it back as text, which
// the field reports as a change. Typing into the field is not limited by
// the range; only the arrows are.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setAssociate(QLineEdit* field);
    QLineEdit* associate() const { return m_field; }

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    // One step up (+1) or down (-1) from the field's number.
    void step(int direction);

private:
    QPointer<QLineEdit> m_field;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A radio group: a captioned box of exclusive items in `columns` columns,
// with the checked item's index as its value.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index); // does not emit clicked
    QStringList items() const;

Q_SIGNALS:
    // The user clicked an item, whether or not it was checked already.
    void clicked(int index);

private:
    QButtonGroup* m_buttons;
};

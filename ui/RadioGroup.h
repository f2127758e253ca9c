// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A radio group: captioned exclusive items in `columns` columns, with the
// checked item's index as its value. The caption heads a framed box, or,
// where height is short, stands beside the items on one line.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    enum class Caption { Above, Beside };

    RadioGroup(const QString& caption, const QStringList& items, int columns, Caption place,
               QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    int itemIndex() const;
    void setItemIndex(int index); // does not emit clicked
    QStringList items() const;
    // Items close together, for a group kept to a small designed size.
    void packTightly();

Q_SIGNALS:
    // The user clicked an item, whether or not it was checked already.
    void clicked(int index);

private:
    QString m_caption;
    QButtonGroup* m_buttons;
};

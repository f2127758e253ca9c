// SPDX-License-Identifier: MIT
#pragma once

#include <QLayout>
#include <QList>

// Margin at both ends of a row and spacing between its controls, in pixels.
struct RowSpacing {
    int margin = 0;
    int spacing = 0;
};

// Where the controls of a bar go: the spacing used and the row of each control.
struct RowArrangement {
    RowSpacing spacing;
    QList<int> rowOfItem;
    int rows = 1;
};

// Controls of the given widths in as few rows of `width` pixels as they fit:
// one row at the designed spacing when it fits, else the narrow spacing, else
// rows filled in order. Ties keep the designed spacing; a control wider than
// the row gets a row of its own.
RowArrangement arrangeInRows(const QList<int>& widths, int width, RowSpacing designed,
                             RowSpacing narrow);

// A bar's layout: its controls in one row left to right at their preferred
// widths, vertically centred, wrapping into further rows (see
// arrangeInRows) when the bar is narrower than the row. Each row is at least
// `rowHeight` high; the bar's height follows its width.
class WrappingRowLayout : public QLayout {
public:
    WrappingRowLayout(QWidget* parent, int rowHeight, RowSpacing designed, RowSpacing narrow);
    ~WrappingRowLayout() override;

    void insertWidget(int index, QWidget* widget);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    QList<QLayoutItem*> shownItems() const;
    QList<int> preferredWidths(const QList<QLayoutItem*>& items) const;
    int rowHeightOf(const QList<QLayoutItem*>& items) const;
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_rowHeight;
    RowSpacing m_designed;
    RowSpacing m_narrow;
};

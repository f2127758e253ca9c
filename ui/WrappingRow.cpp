// SPDX-License-Identifier: MIT
#include "ui/WrappingRow.h"

#include <QWidget>
#include <algorithm>
#include <numeric>

namespace {

int oneRowWidth(const QList<int>& widths, RowSpacing spacing) {
    const int gaps = widths.isEmpty() ? 0 : int(widths.size()) - 1;
    return 2 * spacing.margin + std::accumulate(widths.begin(), widths.end(), 0) +
           gaps * spacing.spacing;
}

RowArrangement fillRows(const QList<int>& widths, int width, RowSpacing spacing) {
    RowArrangement result{spacing, {}, 1};
    int used = 0; // width of the current row's controls and gaps
    const int room = width - 2 * spacing.margin;
    for (const int w : widths) {
        const int needed = used == 0 ? w : used + spacing.spacing + w;
        if (used > 0 && needed > room) {
            ++result.rows;
            used = w;
        } else {
            used = needed;
        }
        result.rowOfItem.append(result.rows - 1);
    }
    return result;
}

} // namespace

RowArrangement arrangeInRows(const QList<int>& widths, int width, RowSpacing designed,
                             RowSpacing narrow) {
    if (oneRowWidth(widths, designed) <= width)
        return fillRows(widths, width, designed);
    if (oneRowWidth(widths, narrow) <= width)
        return fillRows(widths, width, narrow);
    RowArrangement wide = fillRows(widths, width, designed);
    RowArrangement tight = fillRows(widths, width, narrow);
    return tight.rows < wide.rows ? tight : wide;
}

WrappingRowLayout::WrappingRowLayout(QWidget* parent, int rowHeight, RowSpacing designed,
                                     RowSpacing narrow)
    : QLayout(parent), m_rowHeight(rowHeight), m_designed(designed), m_narrow(narrow) {
    setContentsMargins(0, 0, 0, 0);
}

WrappingRowLayout::~WrappingRowLayout() {
    qDeleteAll(m_items);
}

void WrappingRowLayout::insertWidget(int index, QWidget* widget) {
    addChildWidget(widget);
    m_items.insert(std::clamp(index, 0, count()), new QWidgetItem(widget));
    invalidate();
}

void WrappingRowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* WrappingRowLayout::takeAt(int index) {
    return index >= 0 && index < count() ? m_items.takeAt(index) : nullptr;
}

QList<QLayoutItem*> WrappingRowLayout::shownItems() const {
    QList<QLayoutItem*> shown;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(shown),
                 [](const QLayoutItem* item) { return !item->isEmpty(); });
    return shown;
}

QList<int> WrappingRowLayout::preferredWidths(const QList<QLayoutItem*>& items) const {
    QList<int> widths;
    for (const QLayoutItem* item : items)
        widths.append(std::max(item->sizeHint().width(), item->minimumSize().width()));
    return widths;
}

int WrappingRowLayout::rowHeightOf(const QList<QLayoutItem*>& items) const {
    int tallest = 0;
    for (const QLayoutItem* item : items)
        tallest = std::max(tallest, item->sizeHint().height());
    return std::max(m_rowHeight, tallest + 4);
}

QSize WrappingRowLayout::sizeHint() const {
    const QList<QLayoutItem*> items = shownItems();
    return {oneRowWidth(preferredWidths(items), m_designed), rowHeightOf(items)};
}

// As narrow as the widest control: everything else wraps.
QSize WrappingRowLayout::minimumSize() const {
    const QList<QLayoutItem*> items = shownItems();
    const QList<int> widths = preferredWidths(items);
    const int widest = widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end());
    return {widest + 2 * m_narrow.margin, rowHeightOf(items)};
}

int WrappingRowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void WrappingRowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Lays the controls out in `rect` (placing them when `place`) and returns the
// height the rows take.
int WrappingRowLayout::arrange(const QRect& rect, bool place) const {
    const QList<QLayoutItem*> items = shownItems();
    const QList<int> widths = preferredWidths(items);
    const RowArrangement rows = arrangeInRows(widths, rect.width(), m_designed, m_narrow);
    const int rowHeight = rowHeightOf(items);
    if (place) {
        const int room = std::max(0, rect.width() - 2 * rows.spacing.margin);
        int x = 0;
        for (int i = 0; i < items.size(); ++i) {
            const bool startsRow = i == 0 || rows.rowOfItem[i] != rows.rowOfItem[i - 1];
            if (startsRow)
                x = rect.x() + rows.spacing.margin;
            const int w = std::min(widths[i], room);
            const int h = std::min(items[i]->sizeHint().height(), rowHeight);
            const int top = rect.y() + rows.rowOfItem[i] * rowHeight + (rowHeight - h) / 2;
            items[i]->setGeometry(QRect(x, top, w, h));
            x += w + rows.spacing.spacing;
        }
    }
    return rows.rows * rowHeight;
}

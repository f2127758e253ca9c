// SPDX-License-Identifier: MIT
#include "ui/ElidingLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

ElidingLabel::ElidingLabel(QWidget* parent, const QString& keep, const QString& longest)
    : QLabel(parent), m_keep(keep), m_longest(longest) {}

QSize ElidingLabel::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    const int width =
        std::min(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(m_longest));
    return {width + margins.left() + margins.right(), QLabel::minimumSizeHint().height()};
}

QString ElidingLabel::shownText() const {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const QString whole = text();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    const qsizetype cut = std::max<qsizetype>(whole.lastIndexOf(m_keep), 0);
    const QString tail = whole.mid(cut);
    return metrics.elidedText(whole.left(cut), Qt::ElideRight,
                              std::max(0, room - metrics.horizontalAdvance(tail))) +
           tail;
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

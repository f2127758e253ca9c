// SPDX-License-Identifier: MIT
#include "ui/ElidingLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

ElidingLabel::ElidingLabel(QWidget* parent, const QString& keep, const QString& least)
    : QLabel(parent), m_keep(keep), m_least(least) {}

QSize ElidingLabel::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(m_least) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize ElidingLabel::sizeHint() const {
    return minimumSizeHint();
}

QString ElidingLabel::shownText() const {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const QString whole = text();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    const qsizetype cut = std::max<qsizetype>(whole.lastIndexOf(m_keep), 0);
    const QString tail = whole.mid(cut);
    // The two parts measured apart can come to a pixel more together.
    QString shown;
    for (int budget = room - metrics.horizontalAdvance(tail); budget >= 0; --budget) {
        shown = metrics.elidedText(whole.left(cut), Qt::ElideRight, budget);
        // Some of the front cut away is shown as such, not left out unsaid.
        shown = (shown.isEmpty() ? QStringLiteral("…") : shown) + tail;
        if (metrics.horizontalAdvance(shown) <= room)
            return shown;
    }
    return tail;
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

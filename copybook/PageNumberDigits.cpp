// SPDX-License-Identifier: MIT
#include "copybook/PageNumberDigits.h"

#include <algorithm>

namespace {

// Digit `digit` where it stands after `place` digits: the font's own outline
// of the number 0…0digit, less the zeros before it.
QPainterPath digitInPlace(const PageNumberOutline& numberOutline, int place, int digit) {
    const QString digitText = QString::number(digit);
    QPainterPath inPlace = numberOutline(digitText, QPointF());
    if (place == 0)
        return inPlace;
    const QPainterPath number = numberOutline(QString(place, u'0') + digitText, QPointF());
    const int before = number.elementCount() - inPlace.elementCount();
    for (int i = 0; i < inPlace.elementCount(); ++i) {
        const QPainterPath::Element element = number.elementAt(before + i);
        inPlace.setElementPositionAt(i, element.x, element.y);
    }
    return inPlace;
}

} // namespace

PageNumberDigits::PageNumberDigits(const PageNumberOutline& numberOutline, int largestPage) {
    if (!numberOutline)
        return;
    const qsizetype places = QString::number(std::max(largestPage, 1)).size();
    for (int place = 0; place < places; ++place) {
        std::array<QPainterPath, 10>& digits = m_places.emplace_back();
        for (int digit = 0; digit < 10; ++digit)
            digits[size_t(digit)] = digitInPlace(numberOutline, place, digit);
    }
}

QPainterPath PageNumberDigits::outline(int page) const {
    const QString number = QString::number(page);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    if (page < 1 || number.size() > m_places.size())
        return outline;
    for (qsizetype place = 0; place < number.size(); ++place)
        outline.addPath(m_places[place][size_t(number[place].digitValue())]);
    return outline;
}

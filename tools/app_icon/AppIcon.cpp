// SPDX-License-Identifier: MIT
#include "tools/app_icon/AppIcon.h"

#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace {

// Builds the icon once as a list of shapes in icon units and turns that list into pixels or into
// SVG text. appIconShapes() sets the geometry, and renderAppIcon() and appIconSvg() each walk the
// list in order, so later shapes cover earlier ones. An invalid colour means no fill or no outline
// in both. The two outputs have separate code for pens, dashes and fills, so a change to one has
// to be matched in the other.
const QColor Paper(0xFF, 0xFB, 0xF0);
const QColor Border(0xC8, 0x30, 0x30);
const QColor GridLine(0xE0, 0x80, 0x80);
const QColor Ink(0x20, 0x20, 0x20);

constexpr qreal Inset = 12;       // room for the border inside the square
constexpr qreal BorderWidth = 12; // thick enough to survive 16 pixels
constexpr qreal Corner = 28;
constexpr qreal GridWidth = 5;
constexpr qreal EmShare = 0.90; // of the cell's inner side

QString number(qreal value) {
    // The fixed two decimals guarantee a point, so zeros of the whole part survive: 10.00 becomes
    // 10, 3.50 becomes 3.5 and 0.25 stays.
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString colorText(const QColor& color) {
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
}

QPen outlinePen(const IconShape& shape) {
    if (!shape.line.isValid()) {
        return Qt::NoPen;
    }
    QPen pen(shape.line, shape.lineWidth);
    if (shape.dashed) {
        // Qt counts dashes in pen widths, so a pen of 5 gives dashes of 15 and gaps of 10, the
        // lengths the SVG writes out.
        pen.setDashPattern({3, 2});
    }
    // Qt's default square cap would lengthen each dash by a line width and shrink the gaps from 2
    // to 1; SVG's default is flat.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

QList<IconShape> appIconShapes(const CharacterOutline& glyph) {
    // The cell runs from 12 to 244. The border is centred on its edge and 12 wide, so it covers 6
    // to 18 and stays inside the square.
    const QRectF cell(Inset, Inset, IconUnits - 2 * Inset, IconUnits - 2 * Inset);
    QPainterPath paper;
    paper.addRoundedRect(cell, Corner, Corner);

    QPainterPath cross;
    // Starts at the inner edge of the border, 12 + 6 = 18, and ends at 238, so the grid does not
    // run over the border.
    cross.moveTo(cell.center().x(), cell.top() + BorderWidth / 2);
    cross.lineTo(cell.center().x(), cell.bottom() - BorderWidth / 2);
    cross.moveTo(cell.left() + BorderWidth / 2, cell.center().y());
    cross.lineTo(cell.right() - BorderWidth / 2, cell.center().y());

    // The em is (232 - 12) * 0.90 = 198 units.
    const QPainterPath outline =
        glyph(QStringLiteral("苗"), qRound((cell.width() - BorderWidth) * EmShare));
    QPainterPath character = outline.translated(cell.center() - outline.boundingRect().center());

    return {
        {paper, Paper, Border, BorderWidth, false},
        {cross, QColor(), GridLine, GridWidth, true},
        {character, Ink, QColor(), 0, false},
    };
}

QImage renderAppIcon(const QList<IconShape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the shapes: at 64 pixels the factor is 0.25 and the border is 3
    // pixels wide.
    painter.scale(qreal(size) / IconUnits, qreal(size) / IconUnits);
    for (const IconShape& shape : shapes) {
        // The painter keeps its pen and brush between shapes, so both are set each time, to none
        // where a shape lacks one.
        painter.setPen(outlinePen(shape));
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(shape.path);
    }
    // The painter must let go of the image before it is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString svgPathData(const QPainterPath& path) {
    QStringList parts;
    QPointF start;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + u' ' + number(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            start = element;
            parts << u'M' + point;
            break;
        // For M 0 0, L 10 0, L 10 10, L 0 0 the last line becomes Z. A line of no length at the
        // start point stays an L, since `current` is already there.
        case QPainterPath::LineToElement:
            // Qt closes a sub-path with a line back to its start.
            parts << (QPointF(element) == start && current != start ? QStringLiteral("Z")
                                                                    : u'L' + point);
            break;
        // A curve is three elements: this one holds the first control point, and the two data
        // elements after it add the second control point and the end to the same part.
        case QPainterPath::CurveToElement:
            parts << u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts.last() += u' ' + point;
            break;
        }
        current = element;
    }
    return parts.join(u' ');
}

QString appIconSvg(const QList<IconShape>& shapes) {
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n")
            .arg(IconUnits);
    for (const IconShape& shape : shapes) {
        // "none" has to be written out, because SVG fills a path in black when no fill is given.
        QString attributes = QStringLiteral(" fill=\"%1\"").arg(colorText(shape.fill));
        if (shape.fill.isValid()) {
            // Qt paths default to odd-even and SVG to nonzero, so the rule is stated for filled
            // shapes to keep holes the same.
            attributes += shape.path.fillRule() == Qt::WindingFill
                              ? QStringLiteral(" fill-rule=\"nonzero\"")
                              : QStringLiteral(" fill-rule=\"evenodd\"");
        }
        if (shape.line.isValid()) {
            attributes += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                              .arg(colorText(shape.line), number(shape.lineWidth));
            if (shape.dashed) {
                attributes += QStringLiteral(" stroke-dasharray=\"%1 %2\"")
                                  .arg(number(3 * shape.lineWidth), number(2 * shape.lineWidth));
            }
        }
        // Both values go in through one arg() call, so a percent sign in the first could not be
        // taken for a place marker.
        svg += QStringLiteral("  <path%1 d=\"%2\"/>\n").arg(attributes, svgPathData(shape.path));
    }
    return svg + QStringLiteral("</svg>\n");
}

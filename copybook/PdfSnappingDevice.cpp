// SPDX-License-Identifier: MIT
#include "copybook/PdfSnappingDevice.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

QPainterPath snapped(QPainterPath path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        path.setElementPositionAt(i, std::round(element.x), std::round(element.y));
    }
    return path;
}

} // namespace

PdfSnappingDevice::Engine::Engine(QPainter& target, qreal unitsPerPoint)
    : QPaintEngine(QPaintEngine::AllFeatures), m_target(target), m_unitsPerPoint(unitsPerPoint),
      m_transform(QTransform::fromScale(unitsPerPoint, unitsPerPoint)) {}

void PdfSnappingDevice::Engine::updateState(const QPaintEngineState& changed) {
    const DirtyFlags flags = changed.state();
    if (flags & DirtyTransform)
        m_transform = changed.transform() * QTransform::fromScale(m_unitsPerPoint, m_unitsPerPoint);
    if (flags & DirtyPen)
        m_pen = changed.pen();
    if (flags & DirtyBrush)
        m_target.setBrush(changed.brush());
    if (flags & DirtyOpacity)
        m_target.setOpacity(changed.opacity());
    if (flags & DirtyHints)
        m_target.setRenderHints(changed.renderHints());
}

void PdfSnappingDevice::Engine::drawPath(const QPainterPath& path) {
    QPen pen = m_pen;
    // A pen's width is in the painter's units unless it is cosmetic.
    if (!pen.isCosmetic())
        pen.setWidthF(pen.widthF() * std::sqrt(std::abs(m_transform.determinant())));
    m_target.setPen(pen);
    m_target.drawPath(snapped(m_transform.map(path)));
}

void PdfSnappingDevice::Engine::drawPolygon(const QPointF* points, int count,
                                            PolygonDrawMode mode) {
    if (count < 1)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    if (mode != PolylineMode) {
        drawPath(path);
        return;
    }
    // A polyline (a line) is stroked only.
    const QBrush brush = m_target.brush();
    m_target.setBrush(Qt::NoBrush);
    drawPath(path);
    m_target.setBrush(brush);
}

void PdfSnappingDevice::Engine::drawPixmap(const QRectF& rectangle, const QPixmap& pixmap,
                                           const QRectF& source) {
    m_target.save();
    m_target.setTransform(m_transform);
    m_target.drawPixmap(rectangle, pixmap, source);
    m_target.restore();
}

PdfSnappingDevice::PdfSnappingDevice(QPainter& target, int unitsPerInch, QSizeF pagePoints)
    : m_engine(target, unitsPerInch / 72.0), m_pagePoints(pagePoints) {}

PdfSnappingDevice::~PdfSnappingDevice() = default;

QPaintEngine* PdfSnappingDevice::paintEngine() const {
    return &m_engine;
}

int PdfSnappingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return qRound(m_pagePoints.width());
    case PdmHeight:
        return qRound(m_pagePoints.height());
    case PdmWidthMM:
        return qRound(m_pagePoints.width() * 25.4 / 72);
    case PdmHeightMM:
        return qRound(m_pagePoints.height() * 25.4 / 72);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

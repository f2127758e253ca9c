// SPDX-License-Identifier: MIT
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSizeF>
#include <QTransform>

class QPainter;

// Draws what is painted on it, in points, onto `target` (a painter on a PDF
// writer whose unit is 1/`unitsPerInch` inch, untransformed), with every
// coordinate rounded to that unit. A PDF writer prints each coordinate
// that is not a whole number with seven decimals, and a copybook page's
// glyphs are thousands of curves: whole numbers make the page's content a
// third as long, which the writer then compresses in a fraction of the time,
// into a smaller file. At 1200 units per inch a point is moved by at most
// 1/2400 inch, a quarter of a pixel at 600 dpi.
//
// Shapes are filled and stroked as paths with solid brushes and pens
// (non-cosmetic pens are scaled with the transform); text becomes paths, so
// the PDF needs no font. Clipping is not passed on.
class PdfSnappingDevice final : public QPaintDevice {
public:
    PdfSnappingDevice(QPainter& target, int unitsPerInch, QSizeF pagePoints);
    ~PdfSnappingDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine final : public QPaintEngine {
    public:
        Engine(QPainter& target, qreal unitsPerPoint);
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override;
        void drawPath(const QPainterPath& path) override;
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
        void drawPixmap(const QRectF& rectangle, const QPixmap& pixmap,
                        const QRectF& source) override;

    private:
        QPainter& m_target;
        qreal m_unitsPerPoint;
        QTransform m_transform; // from the page's points to the target's units
        QPen m_pen;
    };

    mutable Engine m_engine;
    QSizeF m_pagePoints;
};

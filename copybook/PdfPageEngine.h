// SPDX-License-Identifier: MIT
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QSizeF>
#include <QTransform>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

// One page's drawing as PDF content: the content stream and the outlines it
// draws through Form XObjects, named /X0, /X1, … in the order of `forms`.
struct PdfForm {
    std::string content;       // the outline from its first point, and how it is filled
    int left = 0, top = 0;     // its bounding box in the page's units,
    int right = 0, bottom = 0; // relative to the point it is drawn at
};
// Text laid invisibly over what the page draws of it, so that the page can
// be searched and its text copied: `text` spread evenly across a box in
// points from the page's top left.
struct PdfTextRun {
    double left = 0, top = 0, width = 0, height = 0;
    std::u32string text;
};
struct PdfPageContent {
    std::string content;
    std::vector<PdfForm> forms;
    std::vector<PdfTextRun> text; // in reading order
};

// Where `painter` draws a PDF page, lays `text` invisibly over `box` (in
// the painter's units): what a page draws as outlines is read, searched
// and copied as this text. Elsewhere it does nothing.
void markPdfText(QPainter& painter, const QRectF& box, const QString& text);
// The same over the bounds of `outline`'s points; the outline may be shared
// with other threads (its own bounds, which it caches, are not asked).
void markPdfText(QPainter& painter, const QPainterPath& outline, const QString& text);

// Records what is painted on it, in points from the top left of a page of
// `pagePoints`, as PDF content in whole 1/1200 inch, under one scale that
// the page's content starts with. A point moves by at most 1/1200 inch, a
// quarter of a pixel at 300 dpi, and whole numbers are short to write and
// compress well.
//
// Filled shapes of more than a few elements become forms keyed by their
// outline relative to their first point: a glyph's strokes are drawn in many
// cells, and the file holds each outline once. Stroked shapes as long (a
// hollow character) become forms of the very points the page would hold,
// less their first point's: along a row they repeat. A form holds no colour
// nor pen, so it is filled or stroked with those set before it. Pens (width, cap, join, dashes,
// colour) and fill rules are kept; text becomes filled paths, so the page
// needs no font, and what it reads as is marked with markPdfText. Clipping
// and pictures are not used by the copybook pages and are not written.
class PdfPageDevice final : public QPaintDevice {
public:
    static constexpr int UnitsPerInch = 1200;

    // A page drawn at the top of a sheet `sheetHeightPoints` high.
    PdfPageDevice(QSizeF pagePoints, double sheetHeightPoints);
    ~PdfPageDevice() override;

    QPaintEngine* paintEngine() const override;

    // The page's content so far, starting with the page's scale; once.
    PdfPageContent takeContent();

    // `text` over `box`, in points from the page's top left.
    void addText(const QRectF& box, const QString& text);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine final : public QPaintEngine {
    public:
        Engine();
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override;
        void drawPath(const QPainterPath& path) override;
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

        void startPage(double sheetHeightPoints);
        PdfPageContent take();
        void addText(const QRectF& box, const QString& text);

    private:
        void paint(const QPainterPath& path, bool fill, bool stroke);
        void setFillColour(const QColor& colour);
        void setPen();
        void drawForm(const QPainterPath& path, const char* paintOperator, bool stroked);
        // Draws form `form` (its index) placed at (x, y) whole units.
        void appendFormCall(long x, long y, int form);

        std::string m_content;
        std::vector<PdfForm> m_forms;
        std::vector<PdfTextRun> m_text;
        std::unordered_map<std::string, int> m_formIndex;     // by outline as written
        std::unordered_map<std::string, int> m_formsByPoints; // by points as drawn
        QTransform m_transform; // from the page's points to whole units
        QPen m_pen;
        QBrush m_brush;
        // What the content has set, to set only what changes.
        QRgb m_fillColour = 0;
        bool m_fillColourSet = false;
        QPen m_writtenPen;
        double m_writtenWidth = -1;
        // Width, cap, join, miter limit and dashes as last written.
        static constexpr int PenSettings = 5;
        std::array<std::string, PenSettings> m_writtenSettings;
        bool m_penWritten = false;
    };

    mutable Engine m_engine;
    QSizeF m_pagePoints;
};

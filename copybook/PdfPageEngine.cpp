// SPDX-License-Identifier: MIT
#include "copybook/PdfPageEngine.h"

#include "copybook/PdfNumbers.h"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double UnitsPerPoint = PdfPageDevice::UnitsPerInch / 72.0;
// Outlines this long or longer are drawn through forms; a rectangle is not
// worth a form's own object.
constexpr int FormMinimumElements = 8;

long whole(double value) {
    return nearestWhole(value);
}

// Writes `path`'s elements, each mapped by `map` and rounded to whole units.
template <typename Map> void appendPath(std::string& out, const QPainterPath& path, Map map) {
    int start = -1;
    const auto closeIfBack = [&](int last) {
        if (start >= 0 && path.elementAt(start).x == path.elementAt(last).x &&
            path.elementAt(start).y == path.elementAt(last).y)
            out += "h\n";
    };
    const auto appendPoint = [&](const QPainterPath::Element& element) {
        const QPointF at = map(QPointF(element.x, element.y));
        // "x y ", written whole at once.
        char text[2 * NumberChars + 2];
        char* end = writeNumber(text, whole(at.x()));
        *end++ = ' ';
        end = writeNumber(end, whole(at.y()));
        *end++ = ' ';
        out.append(text, end);
    };
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                closeIfBack(i - 1);
            appendPoint(element);
            out += "m\n";
            start = i;
            break;
        case QPainterPath::LineToElement:
            appendPoint(element);
            out += "l\n";
            break;
        case QPainterPath::CurveToElement:
            // A cubic: this control point, then two CurveToData elements.
            if (i + 2 >= count)
                return;
            appendPoint(element);
            appendPoint(path.elementAt(i + 1));
            appendPoint(path.elementAt(i + 2));
            out += "c\n";
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (count > 0)
        closeIfBack(count - 1);
}

const char* paintOperator(const QPainterPath& path, bool fill, bool stroke) {
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    if (fill && stroke)
        return evenOdd ? "B*\n" : "B\n";
    if (fill)
        return evenOdd ? "f*\n" : "f\n";
    return "S\n";
}

void appendColour(std::string& out, const QColor& colour, const char* op) {
    const QRgb rgb = colour.rgb();
    appendFraction(out, qRed(rgb), 255);
    out += ' ';
    appendFraction(out, qGreen(rgb), 255);
    out += ' ';
    appendFraction(out, qBlue(rgb), 255);
    out += op;
}

int capCode(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::FlatCap:
        return 0;
    case Qt::RoundCap:
        return 1;
    default:
        return 2;
    }
}

int joinCode(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::RoundJoin:
        return 1;
    case Qt::BevelJoin:
        return 2;
    default:
        return 0;
    }
}

} // namespace

PdfPageDevice::Engine::Engine()
    : QPaintEngine(QPaintEngine::AllFeatures),
      m_transform(QTransform::fromScale(UnitsPerPoint, UnitsPerPoint)) {}

void PdfPageDevice::Engine::updateState(const QPaintEngineState& changed) {
    const DirtyFlags flags = changed.state();
    if (flags & DirtyTransform)
        m_transform = changed.transform() * QTransform::fromScale(UnitsPerPoint, UnitsPerPoint);
    if (flags & DirtyPen)
        m_pen = changed.pen();
    if (flags & DirtyBrush)
        m_brush = changed.brush();
}

void PdfPageDevice::Engine::drawPath(const QPainterPath& path) {
    paint(path, m_brush.style() != Qt::NoBrush, m_pen.style() != Qt::NoPen);
}

void PdfPageDevice::Engine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    if (count < 1)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    // A polyline (a line) is stroked only.
    paint(path, mode != PolylineMode && m_brush.style() != Qt::NoBrush, m_pen.style() != Qt::NoPen);
}

void PdfPageDevice::Engine::paint(const QPainterPath& path, bool fill, bool stroke) {
    if (path.isEmpty() || (!fill && !stroke))
        return;
    if (fill)
        setFillColour(m_brush.color());
    if (stroke)
        setPen();
    if (fill != stroke && path.elementCount() >= FormMinimumElements) {
        drawForm(path, paintOperator(path, fill, stroke), stroke);
        return;
    }
    appendPath(m_content, path, [this](QPointF at) { return m_transform.map(at); });
    m_content += paintOperator(path, fill, stroke);
}

void PdfPageDevice::Engine::drawForm(const QPainterPath& path, const char* paintOperator,
                                     bool stroked) {
    const QPainterPath::Element first = path.elementAt(0);
    const QPointF origin = m_transform.map(QPointF(first.x, first.y));
    const long originX = whole(origin.x());
    const long originY = whole(origin.y());
    // A filled outline drawn again (a glyph's stroke in the next cell) is
    // found by its points as they came and the transform's linear part,
    // without writing it out again.
    std::string drawn;
    if (!stroked) {
        const auto appendBytes = [&drawn](const auto& value) {
            drawn.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        drawn.reserve(std::size_t(path.elementCount()) * (2 * sizeof(double) + 1) + 48);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& element = path.elementAt(i);
            appendBytes(element.x);
            appendBytes(element.y);
            drawn += char(element.type);
        }
        for (const double entry :
             {m_transform.m11(), m_transform.m12(), m_transform.m21(), m_transform.m22()})
            appendBytes(entry);
        drawn += paintOperator;
        if (const auto known = m_formsByPoints.find(drawn); known != m_formsByPoints.end()) {
            appendFormCall(originX, originY, known->second);
            return;
        }
    }
    // A filled outline from its first point through the transform's linear
    // part alone, so that it is the same wherever it is drawn. A stroked one
    // (a hollow character's, many lines long) keeps the very points it would
    // have drawn on the page, whole units less its placing's: it is the same
    // wherever the page's rounding falls the same way, as along a row.
    const QTransform& m = m_transform;
    const auto relative = [&](QPointF at) {
        if (stroked) {
            const QPointF onPage = m.map(at);
            return QPointF(double(whole(onPage.x()) - originX),
                           double(whole(onPage.y()) - originY));
        }
        const double dx = at.x() - first.x;
        const double dy = at.y() - first.y;
        return QPointF(m.m11() * dx + m.m21() * dy, m.m12() * dx + m.m22() * dy);
    };
    // A stroke reaches past its points by half its width, √2 times that at a
    // square cap's corner, the miter limit times at a miter's tip; the
    // form's box takes it in, and a unit for the rounding.
    int reach = 0;
    if (stroked) {
        const bool miter =
            m_pen.joinStyle() == Qt::MiterJoin || m_pen.joinStyle() == Qt::SvgMiterJoin;
        reach = int(std::ceil(m_writtenWidth / 2 *
                              std::max(std::numbers::sqrt2, miter ? m_pen.miterLimit() : 1.0))) +
                1;
    }
    // Known by its outline, and by the stroke's reach for a stroked one.
    std::string key;
    appendPath(key, path, relative);
    key += paintOperator;
    const std::size_t outlineLength = key.size();
    if (stroked) {
        key += '\0';
        appendNumber(key, reach);
    }
    auto [found, isNew] = m_formIndex.try_emplace(std::move(key), int(m_forms.size()));
    if (isNew) {
        PdfForm form{found->first.substr(0, outlineLength)};
        form.left = form.top = INT_MAX;
        form.right = form.bottom = INT_MIN;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            const QPointF at = relative(QPointF(element.x, element.y));
            form.left = std::min(form.left, int(whole(at.x())) - reach);
            form.right = std::max(form.right, int(whole(at.x())) + reach);
            form.top = std::min(form.top, int(whole(at.y())) - reach);
            form.bottom = std::max(form.bottom, int(whole(at.y())) + reach);
        }
        m_forms.push_back(std::move(form));
    }
    if (!stroked)
        m_formsByPoints.emplace(std::move(drawn), found->second);
    appendFormCall(originX, originY, found->second);
}

void PdfPageDevice::Engine::appendFormCall(long x, long y, int form) {
    m_content += "q 1 0 0 1 ";
    appendNumber(m_content, x);
    m_content += ' ';
    appendNumber(m_content, y);
    m_content += " cm /X";
    appendNumber(m_content, long(form));
    m_content += " Do Q\n";
}

void PdfPageDevice::Engine::setFillColour(const QColor& colour) {
    if (m_fillColourSet && colour.rgb() == m_fillColour)
        return;
    appendColour(m_content, colour, " rg\n");
    m_fillColour = colour.rgb();
    m_fillColourSet = true;
}

void PdfPageDevice::Engine::setPen() {
    // A pen's width is in the painter's units unless it is cosmetic.
    const double scale =
        m_pen.isCosmetic() ? UnitsPerPoint : std::sqrt(std::abs(m_transform.determinant()));
    const double width = m_pen.widthF() * scale;
    if (m_penWritten && m_pen == m_writtenPen && width == m_writtenWidth)
        return;
    if (!m_penWritten || m_pen.color().rgb() != m_writtenPen.color().rgb())
        appendColour(m_content, m_pen.color(), " RG\n");
    // Each of the line's settings as the content sets it: only those that
    // changed are set again (a grid's lines change their dashes alone).
    std::array<std::string, PenSettings> settings;
    appendDecimal(settings[0], width);
    settings[0] += " w ";
    appendNumber(settings[1], long(capCode(m_pen.capStyle())));
    settings[1] += " J ";
    appendNumber(settings[2], long(joinCode(m_pen.joinStyle())));
    settings[2] += " j ";
    if (m_pen.joinStyle() == Qt::MiterJoin || m_pen.joinStyle() == Qt::SvgMiterJoin) {
        appendDecimal(settings[3], std::max(1.0, m_pen.miterLimit()));
        settings[3] += " M ";
    }
    // Dashes are in pen widths; a zero-width pen's dashes in units.
    const double dashUnit = width < 0.001 ? 1.0 : width;
    std::string& dashes = settings[4];
    dashes += '[';
    if (m_pen.style() != Qt::SolidLine) {
        for (const qreal dash : m_pen.dashPattern()) {
            appendDecimal(dashes, std::max(0.01, dash * dashUnit));
            dashes += ' ';
        }
    }
    dashes += "] ";
    appendDecimal(dashes, m_pen.style() != Qt::SolidLine ? m_pen.dashOffset() * dashUnit : 0);
    dashes += " d ";
    bool changed = false;
    for (int i = 0; i < PenSettings; ++i)
        if (!m_penWritten || settings[i] != m_writtenSettings[i]) {
            m_content += settings[i];
            m_writtenSettings[i] = std::move(settings[i]);
            changed = true;
        }
    if (changed)
        m_content.back() = '\n';
    m_writtenPen = m_pen;
    m_writtenWidth = width;
    m_penWritten = true;
}

void PdfPageDevice::Engine::startPage(double sheetHeightPoints) {
    // Whole units, y down from the sheet's top.
    appendDecimal(m_content, 1 / UnitsPerPoint);
    m_content += " 0 0 ";
    appendDecimal(m_content, -1 / UnitsPerPoint);
    m_content += " 0 ";
    appendDecimal(m_content, sheetHeightPoints);
    m_content += " cm\n";
}

void PdfPageDevice::Engine::addText(const QRectF& box, const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.isEmpty() || box.isEmpty())
        return;
    m_text.push_back({box.left(), box.top(), box.width(), box.height(),
                      std::u32string(codePoints.begin(), codePoints.end())});
}

PdfPageContent PdfPageDevice::Engine::take() {
    // Pages mark their text row by row, cell by cell, a pinyin band's
    // syllables with the characters under them: read line by line, the
    // lines top to bottom and each from the left, as a reader does.
    std::stable_sort(m_text.begin(), m_text.end(), [](const PdfTextRun& a, const PdfTextRun& b) {
        return std::lround(a.top * UnitsPerPoint) < std::lround(b.top * UnitsPerPoint);
    });
    return {std::move(m_content), std::move(m_forms), std::move(m_text)};
}

PdfPageDevice::PdfPageDevice(QSizeF pagePoints, double sheetHeightPoints)
    : m_pagePoints(pagePoints) {
    m_engine.startPage(sheetHeightPoints);
}

PdfPageDevice::~PdfPageDevice() = default;

QPaintEngine* PdfPageDevice::paintEngine() const {
    return &m_engine;
}

PdfPageContent PdfPageDevice::takeContent() {
    return m_engine.take();
}

void PdfPageDevice::addText(const QRectF& box, const QString& text) {
    m_engine.addText(box, text);
}

void markPdfText(QPainter& painter, const QRectF& box, const QString& text) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::User)
        return;
    if (auto* page = dynamic_cast<PdfPageDevice*>(painter.device()))
        page->addText(painter.deviceTransform().mapRect(box), text);
}

void markPdfText(QPainter& painter, const QPainterPath& outline, const QString& text) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::User || outline.isEmpty())
        return;
    double left = outline.elementAt(0).x, right = left;
    double top = outline.elementAt(0).y, bottom = top;
    for (int i = 1; i < outline.elementCount(); ++i) {
        const QPainterPath::Element at = outline.elementAt(i);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    markPdfText(painter, QRectF(QPointF(left, top), QPointF(right, bottom)), text);
}

int PdfPageDevice::metric(PaintDeviceMetric metric) const {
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

// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/PracticeCell.h"

#include <QWidget>
#include <functional>

// The practice cell on screen: draws the scene in the largest cell that fits
// and records strokes from the mouse, a tablet pen (pressure ignored) or a
// finger. Each finished stroke is handed on in glyph units as recorded; only
// its display is smoothed.
class WritingPad : public QWidget {
    Q_OBJECT
public:
    explicit WritingPad(QWidget* parent = nullptr);

    PracticeScene& scene() { return m_scene; }
    const PracticeScene& scene() const { return m_scene; }
    // Read at every painting, so the tab's colours and grid apply at once.
    void setLook(std::function<PracticeLook()> look) { m_look = std::move(look); }
    PracticeCell cell() const;
    // Drops a stroke in progress.
    void cancelStroke();

Q_SIGNALS:
    void strokeDrawn(const QPolygonF& glyphUnits);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    void begin(QPointF at);
    void extend(QPointF at);
    void finish(QPointF at);

    PracticeScene m_scene;
    std::function<PracticeLook()> m_look;
    bool m_drawing = false;
};

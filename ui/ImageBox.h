// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPicture>
#include <QWidget>

// An image control on a white ground. What it shows is either a picture (a
// raster image at its top-left corner, which drawing code asks for fresh,
// draws into and then calls update() for) or a drawing (recorded painter
// commands, replayed whenever the control paints: cheap for large, simple
// content such as the welcome motto).
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    QImage& picture() { return m_picture; }
    // Clears what is shown and makes a new white picture of the control's
    // size. With a device pixel ratio above 1 it has that many device pixels
    // to the control's pixel (and says so), so what is drawn on it in the
    // control's pixels stays sharp on a scaled screen.
    QImage& freshPicture(qreal devicePixelRatio = 1.0);
    void setPicture(const QImage& picture);
    // Shows `drawing` in place of any picture.
    void setDrawing(const QPicture& drawing);
    // Counts what the control has been given to show (fresh pictures included,
    // even when they reuse the buffer), so drawing that spans several events
    // can tell when another display has taken the control over.
    quint64 pictureGeneration() const { return m_pictureGeneration; }

    bool isBlank() const { return m_picture.isNull() && m_drawing.isNull(); }
    // What the control shows, as an image of its size.
    QImage shownImage() const;

Q_SIGNALS:
    // After the control has been painted on screen.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintContent(QPainter& painter, const QRect& area) const;

    QImage m_picture;
    QPicture m_drawing;
    quint64 m_pictureGeneration = 0;
};

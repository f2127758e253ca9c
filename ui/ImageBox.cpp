// SPDX-License-Identifier: MIT
#include "ui/ImageBox.h"

#include <QPaintEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ImageBox::freshPicture(qreal devicePixelRatio) {
    m_drawing = QPicture();
    // Keeping the buffer when the size is the same spares a new allocation
    // (and its page faults) on every redraw.
    const QSize pixels = (QSizeF(size()) * devicePixelRatio).toSize();
    if (m_picture.size() != pixels || m_picture.format() != QImage::Format_ARGB32_Premultiplied ||
        m_picture.devicePixelRatio() != devicePixelRatio) {
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(devicePixelRatio);
    }
    ++m_pictureGeneration;
    m_picture.fill(Qt::white);
    update();
    return m_picture;
}

void ImageBox::setPicture(const QImage& picture) {
    m_drawing = QPicture();
    m_picture = picture;
    ++m_pictureGeneration;
    update();
}

void ImageBox::setDrawing(const QPicture& drawing) {
    m_picture = QImage();
    m_drawing = drawing;
    ++m_pictureGeneration;
    update();
}

QImage ImageBox::shownImage() const {
    QImage shown(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shown);
    paintContent(painter, shown.rect());
    return shown;
}

void ImageBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintContent(painter, event->rect());
    painter.end();
    Q_EMIT painted();
}

void ImageBox::paintContent(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, Qt::white);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
    else if (!m_drawing.isNull())
        painter.drawPicture(0, 0, m_drawing);
}

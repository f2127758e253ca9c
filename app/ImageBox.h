// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// An image control: shows its picture at its top-left corner. Drawing code
// asks for a fresh white picture of the control's size, draws into it and
// calls update().
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    QImage& picture() { return m_picture; }
    // Clears the picture and makes a new white one of the control's size.
    QImage& freshPicture();
    void setPicture(const QImage& picture);

Q_SIGNALS:
    // After the picture has been painted on screen.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

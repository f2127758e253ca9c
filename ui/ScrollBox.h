// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>
#include <QSet>

// A scroll box: children stand at fixed positions on its client area, which
// reaches as far as they do and scrolls when it is larger than the view. A
// child marked as filling the box takes the size of the view instead.
class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The parent for children of the box.
    QWidget* client() const { return m_client; }

    void setFillsBox(QWidget* child, bool fills);

    // One page of the vertical scroll bar up or down.
    void pageUp();
    void pageDown();
    // A turn of the mouse wheel: a page up when turned away from the user
    // (`delta` > 0), else a page down.
    void pageByWheel(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateClient();

    QWidget* m_client;
    QSet<QWidget*> m_filling;
    bool m_updating = false;
};

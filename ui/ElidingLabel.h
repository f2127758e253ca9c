// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that, short of room, cuts its text short before the last
// `keep` separator and shows what follows it whole: "hé / hè / h… · 8画"
// keeps the stroke count. It asks for the room `least` takes and for no
// more, whatever it shows, and takes the room its row leaves, so the
// controls beside it stay in place as its text changes. Give it a tooltip
// with the whole text.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(QWidget* parent, const QString& keep, const QString& least);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The text as painted in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_keep;
    QString m_least;
};

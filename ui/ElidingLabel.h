// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that, short of room, cuts its text short before the last
// `keep` separator and shows what follows it whole: "hé / hè / h… · 8画"
// keeps the stroke count. It asks for room for its whole text but takes less
// without pushing its neighbours. Give it a tooltip with the whole text.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(QWidget* parent, const QString& keep);

    QSize minimumSizeHint() const override;
    // The text as painted in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_keep;
};

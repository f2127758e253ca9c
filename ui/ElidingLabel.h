// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that, short of room, cuts its text short before the last
// `keep` separator and shows what follows it whole: "hé / hè / h… · 8画"
// keeps the stroke count. It insists on room for its text as a plain label
// does, but never on more than `longest` takes. Give it a tooltip with the
// whole text.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(QWidget* parent, const QString& keep, const QString& longest);

    QSize minimumSizeHint() const override;
    // The text as painted in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_keep;
    QString m_longest;
};

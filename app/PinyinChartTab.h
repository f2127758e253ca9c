// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class PinyinChart;
class QFrame;
class QTabWidget;

// Tab 2 "拼音字母": three bands, each holding one group of the pinyin chart's
// buttons (initials, finals, whole syllables), centred for the tab's size.
class PinyinChartTab : public QWidget {
    Q_OBJECT
public:
    // Adds itself to `tabs` before it builds its controls in it.
    explicit PinyinChartTab(QTabWidget* tabs);

    // The three groups placed in their bands for the tab's size.
    void layOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void alignBands();

    QFrame* m_initialsBand = nullptr;
    QFrame* m_initialsPanel = nullptr;
    QFrame* m_finalsBand = nullptr;
    QFrame* m_finalsPanel = nullptr;
    QFrame* m_syllablesBand = nullptr;
    QFrame* m_syllablesPanel = nullptr;
    PinyinChart* m_chart = nullptr; // labels and buttons of the three groups
};

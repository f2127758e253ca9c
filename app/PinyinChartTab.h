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
    // An empty page of `tabs`, its caption on the tab bar.
    explicit PinyinChartTab(QTabWidget* tabs);
    // The tab's controls, made once, before anything else of the tab is used.
    void createControls();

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

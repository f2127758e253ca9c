// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/MovingDisplayContext.h"
#include "strokes/PracticeCell.h"
#include "strokes/PracticeSession.h"
#include "strokes/SheetSettings.h"

#include <QWidget>
#include <functional>

class GlyphSource;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class WritingPad;

// The stroke-order window a practice cell sits in: its "练习书写" button, its
// query box and query, and what the cell reads of the window's look.
struct PracticeHost {
    QPushButton* toggle = nullptr; // checkable; checked while practising
    QLineEdit* box = nullptr;
    std::function<void()> runQuery;
    std::function<void(int start)> selectAt;
    std::function<bool(const QString& ch)> supports;
    std::function<MovingDisplayFonts()> fonts;
    std::function<SheetSettings()> look;
    // Stops the window's own displays (stepping, animation) before the cell covers them.
    std::function<void()> stopDisplays;
};

// Writing practice over a window's display: the child writes the current
// character stroke by stroke in one large cell; a right stroke is filled, a
// wrong one shows in red and fades, a stroke missed three times is shown with
// its direction, and at the end the cell says how it went. All feedback is in
// the widget and runs on timers, so nothing waits for the user.
class PracticeCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PracticeCanvas(QWidget* parent = nullptr);

    // Wires the cell to its window: it covers the parent while the host's
    // button is checked and takes over the window's query meanwhile.
    void attach(PracticeHost host);
    // Practises `ch` when the cell is showing; false (the window shows the
    // query as usual) when it is not.
    bool takesQuery(const QString& ch);
    // Starts writing `ch`; false, with the reason shown, when there is no
    // stroke data for it.
    bool practise(const QString& ch, const GlyphSource& glyphs);

    const QString& character() const { return m_character; }
    const PracticeSession& session() const { return m_session; }
    bool hintShown() const;

    // Controls.
    QLabel* lblPractice = nullptr;   // what to do now
    QComboBox* cbLeniency = nullptr; // "宽松" or "标准" (the default)
    QCheckBox* chkHideOutline = nullptr;
    QPushButton* btnRestart = nullptr; // "重新开始"
    QPushButton* btnBack = nullptr;    // "返回"
    WritingPad* pad = nullptr;
    QFrame* pnlSummary = nullptr;
    QLabel* lblDone = nullptr;     // "写对了！"
    QLabel* lblMistakes = nullptr; // how many mistakes
    QPushButton* btnPerStroke = nullptr;
    QLabel* lblPerStroke = nullptr;
    QPushButton* btnAgain = nullptr; // "再写一遍"
    QPushButton* btnNext = nullptr;  // "下一个字"
    QTimer* tmrFade = nullptr;       // the wrong stroke fading
    QTimer* tmrHint = nullptr;       // the hint flashing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void toggled(bool on);
    void strokeDrawn(const QPolygonF& stroke);
    void restart();
    void nextCharacter();
    void fadeTick();
    void hintTick();
    void showProgress();
    QString missMessage() const;
    QString nextStrokeName() const; // the standard name of the stroke to write next
    qreal leniency() const;
    void scaleTextsWithCell();
    void showSummary();
    void startHint();
    PracticeLook look() const;

    PracticeHost m_host;
    PracticeSession m_session;
    QString m_character;
    int m_fadeTicks = 0;
    int m_hintFlashes = 0;
};

// Where "下一个字" goes in a query text whose character at `current` was
// practised: the next supported character of the text, or else, added to
// the text, the next supported character of `order` (the characters a child
// learns, learningOrder()) after the text's last character, or its first
// when that character is not in it. `index` is -1 when there is none.
struct PracticeStep {
    QString text;
    int index = -1;
};
PracticeStep nextPracticeCharacter(const QString& text, int current,
                                   const std::function<bool(const QString& ch)>& supports,
                                   const QList<char32_t>& order);

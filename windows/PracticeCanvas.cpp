// SPDX-License-Identifier: MIT
#include "windows/PracticeCanvas.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/FontGlyphSource.h"
#include "ui/Controls.h"
#include "windows/WritingPad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int FadeInterval = 40;  // ms
constexpr int FadeTicks = 25;     // a wrong stroke stays a moment, then fades
constexpr int FadeOutTicks = 12;  // the last ticks of it
constexpr int HintInterval = 300; // ms between the hint's flashes
constexpr int HintFlashes = 6;    // on and off three times, then it stays

// "宽松" widens every limit of the matcher by half for young children.
constexpr qreal LenientLeniency = 1.5;
enum LeniencyChoice { Lenient = 0, Standard = 1 };

// Texts for a child: an eighteenth of the cell's side, from 16 to 36 pixels;
// "写对了！" half as large again.
constexpr int ChildTextShareOfCell = 18;
constexpr int SmallestChildText = 16;
constexpr int LargestChildText = 36;

} // namespace

PracticeCanvas::PracticeCanvas(QWidget* parent) : QWidget(parent) {
    paintWhite(this);
    createControls();
    if (parent)
        parent->installEventFilter(this);
}

void PracticeCanvas::createControls() {
    lblPractice = makeControl<QLabel>(this, "lblPractice");
    chkHideOutline = makeControl<QCheckBox>(this, "chkHideOutline", tr("隐藏轮廓"));
    chkHideOutline->setToolTip(tr("不显示浅色的字形，难度更大"));
    btnRestart = makeControl<QPushButton>(this, "btnRestart", tr("重新开始"));
    btnBack = makeControl<QPushButton>(this, "btnBack", tr("返回"));
    pad = makeControl<WritingPad>(this, "pad");
    pad->setLook([this] { return look(); });

    pnlSummary = makeControl<QFrame>(this, "pnlSummary");
    lblDone = makeControl<QLabel>(pnlSummary, "lblDone", tr("写对了！"));
    lblMistakes = makeControl<QLabel>(pnlSummary, "lblMistakes");
    btnPerStroke = makeControl<QPushButton>(pnlSummary, "btnPerStroke", tr("每笔详情"));
    btnPerStroke->setCheckable(true);
    lblPerStroke = makeControl<QLabel>(pnlSummary, "lblPerStroke");
    lblPerStroke->setWordWrap(true);
    lblPerStroke->hide();
    btnAgain = makeControl<QPushButton>(pnlSummary, "btnAgain", tr("再写一遍"));
    btnNext = makeControl<QPushButton>(pnlSummary, "btnNext", tr("下一个字"));
    pnlSummary->hide();

    cbLeniency = makeControl<QComboBox>(this, "cbLeniency");
    cbLeniency->addItems({tr("宽松"), tr("标准")});
    cbLeniency->setCurrentIndex(Standard);
    cbLeniency->setToolTip(tr("宽松：判得宽一些，适合刚学写字的小朋友"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(lblPractice, 1);
    bar->addWidget(cbLeniency);
    bar->addWidget(chkHideOutline);
    bar->addWidget(btnRestart);
    bar->addWidget(btnBack);
    auto* summary = new QHBoxLayout(pnlSummary);
    summary->addWidget(lblDone);
    summary->addWidget(lblMistakes);
    summary->addWidget(btnPerStroke);
    summary->addWidget(lblPerStroke, 1);
    summary->addWidget(btnAgain);
    summary->addWidget(btnNext);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->addLayout(bar);
    column->addWidget(pad, 1);
    column->addWidget(pnlSummary);

    tmrFade = makeControl<QTimer>(this, "tmrFade");
    tmrFade->setInterval(FadeInterval);
    tmrHint = makeControl<QTimer>(this, "tmrHint");
    tmrHint->setInterval(HintInterval);

    connect(pad, &WritingPad::strokeDrawn, this, &PracticeCanvas::strokeDrawn);
    connect(chkHideOutline, &QCheckBox::toggled, pad, qOverload<>(&QWidget::update));
    connect(btnRestart, &QPushButton::clicked, this, &PracticeCanvas::restart);
    connect(btnAgain, &QPushButton::clicked, this, &PracticeCanvas::restart);
    connect(btnNext, &QPushButton::clicked, this, &PracticeCanvas::nextCharacter);
    connect(btnPerStroke, &QPushButton::toggled, lblPerStroke, &QWidget::setVisible);
    connect(btnBack, &QPushButton::clicked, this, [this] {
        if (m_host.toggle)
            m_host.toggle->setChecked(false);
        else
            hide();
    });
    connect(cbLeniency, &QComboBox::currentIndexChanged, this,
            [this] { m_session.setLeniency(leniency()); });
    connect(tmrFade, &QTimer::timeout, this, &PracticeCanvas::fadeTick);
    connect(tmrHint, &QTimer::timeout, this, &PracticeCanvas::hintTick);
}

void PracticeCanvas::attach(PracticeHost host) {
    m_host = std::move(host);
    hide();
    if (m_host.toggle) {
        m_host.toggle->setCheckable(true);
        connect(m_host.toggle, &QPushButton::toggled, this, &PracticeCanvas::toggled);
    }
}

void PracticeCanvas::toggled(bool on) {
    if (on) {
        if (m_host.stopDisplays)
            m_host.stopDisplays();
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        show();
        raise();
        m_character.clear();
        m_session = PracticeSession();
        pad->scene() = PracticeScene();
        pnlSummary->hide();
        lblPractice->setText(tr("请先输入汉字！"));
    } else {
        hide();
        tmrFade->stop();
        tmrHint->stop();
    }
    // Practising shows the character queried; leaving shows the query again.
    if (m_host.runQuery)
        m_host.runQuery();
}

bool PracticeCanvas::takesQuery(const QString& ch) {
    if (!isVisible())
        return false;
    const MovingDisplayFonts fonts = m_host.fonts ? m_host.fonts() : MovingDisplayFonts{};
    if (fonts.fonts && ch != m_character)
        practise(ch, FontGlyphSource(*fonts.fonts, fonts.strokeFamily));
    pad->update();
    return true;
}

bool PracticeCanvas::practise(const QString& ch, const GlyphSource& glyphs) {
    m_character = ch;
    const QList<QPolygonF> medians = mediansInGlyphUnits(strokeMediansOf(singleCodePoint(ch)));
    const StrokeGlyph glyph = glyphs.glyph(ch, 1024, QPointF(0, 0));
    PracticeScene& scene = pad->scene();
    // The centre lines must belong to the outline's strokes one for one.
    if (medians.isEmpty() || medians.size() != glyph.strokes.size()) {
        m_session = PracticeSession();
        scene = PracticeScene();
        pnlSummary->hide();
        lblPractice->setText(noStrokeDataMessage());
        pad->update();
        return false;
    }
    StrokeMatchRules rules;
    rules.leniency = leniency();
    m_session = PracticeSession(medians, rules);
    scene = PracticeScene();
    scene.strokes = glyph.strokes;
    restart();
    return true;
}

void PracticeCanvas::restart() {
    m_session.restart();
    PracticeScene& scene = pad->scene();
    scene.written = 0;
    scene.hintStroke = -1;
    scene.wrongOpacity = 0;
    pad->cancelStroke();
    tmrFade->stop();
    tmrHint->stop();
    pnlSummary->hide();
    btnPerStroke->setChecked(false);
    showProgress();
}

bool PracticeCanvas::hintShown() const {
    return pad->scene().hintStroke >= 0;
}

void PracticeCanvas::strokeDrawn(const QPolygonF& stroke) {
    if (m_session.strokeCount() == 0 || m_session.isFinished())
        return;
    PracticeScene& scene = pad->scene();
    const PracticeSession::Verdict verdict = m_session.submit(stroke);
    scene.written = m_session.nextStroke();
    if (verdict == PracticeSession::Verdict::Missed) {
        scene.wrongLine = stroke;
        scene.wrongOpacity = 1;
        m_fadeTicks = FadeTicks;
        tmrFade->start();
        if (m_session.hintDue())
            startHint();
        lblPractice->setText(missMessage());
    } else {
        // A right stroke ends the feedback on the wrong ones before it.
        scene.hintStroke = -1;
        tmrHint->stop();
        scene.wrongOpacity = 0;
        scene.wrongLine.clear();
        tmrFade->stop();
        if (verdict == PracticeSession::Verdict::Finished)
            showSummary();
        else
            showProgress();
    }
    pad->update();
}

void PracticeCanvas::startHint() {
    PracticeScene& scene = pad->scene();
    scene.hintStroke = m_session.nextStroke();
    scene.hintMedian = m_session.medians().value(scene.hintStroke);
    scene.hintLit = true;
    m_hintFlashes = HintFlashes;
    tmrHint->start();
}

void PracticeCanvas::hintTick() {
    PracticeScene& scene = pad->scene();
    if (--m_hintFlashes <= 0) {
        scene.hintLit = true; // stays until the stroke is written
        tmrHint->stop();
    } else {
        scene.hintLit = !scene.hintLit;
    }
    pad->update();
}

void PracticeCanvas::fadeTick() {
    PracticeScene& scene = pad->scene();
    --m_fadeTicks;
    scene.wrongOpacity = std::min(1.0, qreal(m_fadeTicks) / FadeOutTicks);
    if (m_fadeTicks <= 0) {
        scene.wrongOpacity = 0;
        scene.wrongLine.clear();
        tmrFade->stop();
    }
    pad->update();
}

QString PracticeCanvas::nextStrokeName() const {
    if (m_character.isEmpty())
        return {};
    return strokeNamesOf(m_character.toUcs4().front()).value(m_session.nextStroke());
}

// A stroke written out of order says which stroke comes first; a hint, once
// due, shows it.
QString PracticeCanvas::missMessage() const {
    if (m_session.hintDue())
        return tr("看提示，照着写这一笔");
    if (m_session.lastMissWasStroke() >= 0)
        return writeFirstMessage(m_session.nextStroke() + 1, nextStrokeName());
    return tr("这一笔不对，再写一次");
}

void PracticeCanvas::showProgress() {
    lblPractice->setText(tr("写“%1”：第 %2 笔，共 %3 笔")
                             .arg(m_character)
                             .arg(m_session.nextStroke() + 1)
                             .arg(m_session.strokeCount()));
}

void PracticeCanvas::showSummary() {
    lblPractice->setText(tr("写对了！"));
    const int mistakes = m_session.mistakes();
    lblMistakes->setText(mistakes == 0 ? tr("一笔也没写错")
                                       : tr("写错了 %n 次", nullptr, mistakes));
    QStringList perStroke;
    const QList<int>& misses = m_session.missesPerStroke();
    for (qsizetype i = 0; i < misses.size(); ++i)
        perStroke << tr("第%1笔错%2次").arg(i + 1).arg(misses[i]);
    lblPerStroke->setText(perStroke.join(tr("，")));
    pnlSummary->show();
}

void PracticeCanvas::nextCharacter() {
    if (!m_host.box || !m_host.supports)
        return;
    QLineEdit* box = m_host.box;
    // The selection names the character practised; after a query without
    // one, its first place in the text does.
    int current = box->hasSelectedText() ? box->selectionStart() : -1;
    if (current < 0 || box->text().mid(current, m_character.size()) != m_character)
        current = int(box->text().indexOf(m_character));
    const PracticeStep step =
        nextPracticeCharacter(box->text(), current, m_host.supports, learningOrder());
    if (step.index < 0)
        return;
    if (step.text != box->text())
        box->setText(step.text);
    m_host.selectAt(step.index);
    m_host.runQuery();
}

PracticeLook PracticeCanvas::look() const {
    PracticeLook look;
    if (m_host.look) {
        const SheetSettings sheet = m_host.look();
        look.gridStyle = sheet.gridStyle;
        look.gridLineStyle = sheet.gridLineStyle;
        look.gridColor = sheet.gridColor;
        look.mainColor = sheet.mainColor;
        look.outlineColor = sheet.traceColor;
    }
    look.showOutline = !chkHideOutline->isChecked();
    return look;
}

// The cell covers the window's display, whatever its size.
qreal PracticeCanvas::leniency() const {
    return cbLeniency->currentIndex() == Lenient ? LenientLeniency : 1.0;
}

void PracticeCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scaleTextsWithCell();
}

// Sized from the whole canvas rather than the cell itself: the cell is what
// the texts leave, and must not change their size in turn.
void PracticeCanvas::scaleTextsWithCell() {
    const int pixels = std::clamp(std::min(width(), height()) / ChildTextShareOfCell,
                                  SmallestChildText, LargestChildText);
    QFont text = font();
    text.setPixelSize(pixels);
    for (QLabel* label : {lblPractice, lblMistakes, lblPerStroke})
        label->setFont(text);
    QFont big = text;
    big.setPixelSize(pixels * 3 / 2);
    big.setBold(true);
    lblDone->setFont(big);
}

bool PracticeCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

PracticeStep nextPracticeCharacter(const QString& text, int current,
                                   const std::function<bool(const QString& ch)>& supports,
                                   const QList<char32_t>& order) {
    const bool atCharacter = current >= 0 && current < text.size();
    for (qsizetype i = atCharacter ? current + characterLengthAt(text, current) : 0;
         i < text.size(); i += characterLengthAt(text, i)) {
        if (supports(text.mid(i, characterLengthAt(text, i))))
            return {text, int(i)};
    }
    qsizetype from = current; // else the text's last character
    if (!atCharacter)
        for (qsizetype i = 0; i < text.size(); i += characterLengthAt(text, i))
            from = i;
    // After the text, the characters a child learns, in the order they are
    // learnt: on from the last one practised, or from the first.
    const char32_t last = from >= 0 ? codePointAt(text, from) : 0;
    const qsizetype at = order.indexOf(last);
    for (qsizetype i = at + 1; i < order.size(); ++i) {
        const QString ch = QString::fromUcs4(&order[i], 1);
        if (supports(ch))
            return {text + ch, int(text.size())};
    }
    return {text, -1};
}

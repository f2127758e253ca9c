// SPDX-License-Identifier: MIT
// Tab 1's learning aids: the highlighted new stroke, the stroke numbers and
// the radical's colour on the sheet, and the character's pinyin and stroke
// count beside the query.
#include "app/MainWindow.h"
#include "app/TabBuilding.h"
#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/CharacterFacts.h"
#include "strokes/SheetSettings.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/ElidingLabel.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// The aids column of the settings row, each colour under its check box, so
// that the row still fits the designed window width; every aid starts off.
QWidget* MainWindow::createStrokeTabAids() {
    m_aidsColumn = makeControl<QWidget>(m_querySettingsPanel, "grpAids");
    QGridLayout* grid = formColumn(m_aidsColumn);
    grid->setContentsMargins(3, 0, 3, 0);
    grid->setVerticalSpacing(2);
    m_highlightNewStrokeCheck =
        makeControl<QCheckBox>(m_aidsColumn, "chkHighlightNewStroke", QStringLiteral("突出新笔画"));
    m_highlightNewStrokeCheck->setToolTip(
        QStringLiteral("笔画式和描红时，每格新加的一笔用这个颜色显示"));
    m_highlightColourSwatch =
        makeControl<ColorSwatch>(m_aidsColumn, "pnlHighlightColor", SheetSettings().highlightColor);
    m_highlightColourSwatch->setToolTip(m_highlightNewStrokeCheck->toolTip());
    m_radicalColourCheck =
        makeControl<QCheckBox>(m_aidsColumn, "chkRadicalColor", QStringLiteral("部首着色"));
    m_radicalColourCheck->setToolTip(QStringLiteral("部首的笔画用这个颜色显示"));
    m_radicalColourSwatch =
        makeControl<ColorSwatch>(m_aidsColumn, "pnlRadicalColor", SheetSettings().radicalColor);
    m_radicalColourSwatch->setToolTip(m_radicalColourCheck->toolTip());
    int row = 0;
    for (auto [aid, swatch] : {std::pair{m_highlightNewStrokeCheck, m_highlightColourSwatch},
                               std::pair{m_radicalColourCheck, m_radicalColourSwatch}}) {
        swatch->setFixedSize(40, 16);
        grid->addWidget(aid, row++, 0, 1, 2);
        grid->addWidget(swatch, row++, 1, Qt::AlignLeft);
    }
    grid->setColumnMinimumWidth(0, 14); // the swatch stands under its check box's text
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return m_aidsColumn;
}

// The stroke numbers and the character's facts, in the free row under the
// sizes, just below the query row: the top row has no room to spare at the
// designed width.
QLayout* MainWindow::createStrokeTabFactsRow(QWidget* parent) {
    m_strokeNumbersCheck =
        makeControl<QCheckBox>(parent, "chkStrokeNumbers", QStringLiteral("笔画序号"));
    m_strokeNumbersCheck->setToolTip(QStringLiteral("在每格的左上角写上笔画的序号"));
    m_strokeNamesCheck =
        makeControl<QCheckBox>(parent, "chkStrokeNames", QStringLiteral("笔画名称"));
    m_strokeNamesCheck->setToolTip(QStringLiteral("在每格下面写上这一格新写的笔画的名称"));
    // Short of room, the readings give way to the stroke count.
    m_factsLabel = new ElidingLabel(parent, QStringLiteral(" · "), QStringLiteral("… · 15画"));
    m_factsLabel->setObjectName(QStringLiteral("lblPinyin"));
    QFont larger = m_factsLabel->font();
    larger.setPointSizeF(QFontInfo(larger).pointSizeF() * 1.4);
    m_factsLabel->setFont(larger);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_strokeNumbersCheck);
    row->addWidget(m_strokeNamesCheck);
    row->addWidget(m_factsLabel, 1);
    return row;
}

void MainWindow::connectStrokeTabAids() {
    for (QCheckBox* aid : {m_highlightNewStrokeCheck, m_strokeNumbersCheck, m_strokeNamesCheck,
                           m_radicalColourCheck})
        connect(aid, &QCheckBox::toggled, this, &MainWindow::runQuery);
    for (ColorSwatch* swatch : {m_highlightColourSwatch, m_radicalColourSwatch})
        connect(swatch, &ColorSwatch::clicked, this,
                [this, swatch] { pickColour(swatch, &MainWindow::runQuery); });
    // An emptied box shows no character.
    connect(m_queryEdit, &QLineEdit::textChanged, m_factsLabel, [this](const QString& text) {
        if (text.isEmpty())
            m_factsLabel->clear();
    });
}

void MainWindow::readStrokeTabAids(SheetSettings& settings) const {
    settings.highlightNewStroke = m_highlightNewStrokeCheck->isChecked();
    settings.highlightColor = m_highlightColourSwatch->color();
    settings.strokeNumbers = m_strokeNumbersCheck->isChecked();
    settings.colorRadical = m_radicalColourCheck->isChecked();
    settings.strokeNames = m_strokeNamesCheck->isChecked();
    settings.radicalColor = m_radicalColourSwatch->color();
}

void MainWindow::showCharacterFacts(const QString& character) {
    int zx = 0;
    int zy = 0;
    const int strokes = character.isEmpty() ? 0 : countStrokes(character, FactsCountSize, zx, zy);
    m_factsLabel->setText(
        character.isEmpty()
            ? QString()
            : pinyinAndStrokeCount(
                  readingsOf(singleCodePoint(character)).join(QStringLiteral(" / ")), strokes));
    m_factsLabel->setToolTip(m_factsLabel->text());
}

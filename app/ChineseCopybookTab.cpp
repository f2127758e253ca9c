// SPDX-License-Identifier: MIT
// Tab 3 "汉字字帖": copybook settings over the page preview.
#include "app/ChineseCopybookTab.h"

#include "app/TabBuilding.h"
#include "copybook/CopybookTexts.h"
#include "copybook/CopybookWords.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/PagePreview.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"
#include "ui/UpDown.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The item is chosen before connectControls() joins the group to a slot, so building the tab
// counts no pages and draws nothing.
RadioGroup* makeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                           const QStringList& items, int columns, int index,
                           RadioGroup::Caption place) {
    auto* group = makeControl<RadioGroup>(parent, name, caption, items, columns, place);
    group->setItemIndex(index);
    return group;
}

// Less room between the items, so that the settings fit the window's designed width.
void tighten(RadioGroup* group) {
    // The cast is unchecked: it holds only while RadioGroup lays its items out in a QGridLayout.
    // With another layout the call would be undefined behaviour.
    static_cast<QGridLayout*>(group->layout())->setHorizontalSpacing(2);
}

} // namespace

// Only the page itself exists after this. The control pointers stay null until createControls()
// has run, and `shared` is kept by reference, so it must outlive the tab.
ChineseCopybookTab::ChineseCopybookTab(SharedState& shared, QTabWidget* tabs)
    : CopybookTab(tabs, "ts3", tr("汉字字帖")), m_shared(shared) {}

// The order matters. createWordControls() and createPageField() append to the same row, so the
// call order is the order from left to right. connectControls() comes last because it dereferences
// controls from every builder, and because defaults set after it would already run the slots.
void ChineseCopybookTab::createControls() {
    m_copybookSettingsPanel = makeControl<QFrame>(this, "pnl12");
    m_copybookSettingsPanel->setFixedHeight(129);
    auto* textLabel = makeControl<QLabel>(m_copybookSettingsPanel, "lbl12", tr("请输入汉字："));
    // The sample text goes in before textChanged is connected, so it starts no page count.
    // m_counted therefore stays false until a setting changes or the owner calls countPages().
    m_copybookTextEdit =
        makeControl<QLineEdit>(m_copybookSettingsPanel, "edt2", chineseCopybookSampleText());
    textLabel->setBuddy(m_copybookTextEdit);
    m_copybookPreviewButton =
        makeControl<QPushButton>(m_copybookSettingsPanel, "btn71", tr("预览"));
    // Hidden, but still the hub of the tab: settings that need a redraw click it, and its clicked
    // signal runs preview(). QPushButton::click() works on a hidden button but does nothing on a
    // disabled one, so this button must stay enabled.
    m_copybookPreviewButton->hide();

    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(6);
    textRow->addWidget(textLabel);
    // The stretch of 1 gives the text box whatever width the other controls of the row leave.
    textRow->addWidget(m_copybookTextEdit, 1);
    createWordControls(textRow);
    createPageField(textRow);

    layOutSettingsPanel(m_copybookSettingsPanel, textRow, createSettingsGroups(), 6);

    m_preview = makePagePreview(this, "pnl13", "scrlbx2", "img2");
    stackTopAndRest(this, m_copybookSettingsPanel, m_preview.panel);
    connectControls();
}

// Colours, grid, rows, options, layout, saving, printing and the page
// field, returned as the groups of the settings row.
QList<QWidget*> ChineseCopybookTab::createSettingsGroups() {
    // Colours, rows per character and the two options in one form.
    auto* look = makeControl<QWidget>(m_copybookSettingsPanel, "copybookLook");
    QGridLayout* lookGrid = formColumn(look);
    // Four rows share the panel's height: closer rows leave "描红样式" its whole height.
    lookGrid->setContentsMargins(2, 2, 2, 2);
    lookGrid->setVerticalSpacing(2);
    auto* modelColourLabel = makeControl<QLabel>(look, "lbl13", tr("字颜色："));
    m_copybookModelColourSwatch =
        makeSwatch(look, "pnl14", modelColourLabel, QColor(0x00, 0x00, 0x00), tr("首字字范颜色"));
    auto* tracingColourLabel = makeControl<QLabel>(look, "lbl17", tr("描红色："));
    m_copybookTracingColourSwatch = makeSwatch(look, "pnl16", tracingColourLabel,
                                               QColor(0xC0, 0xC0, 0xC0), tr("描红汉字的颜色"));
    auto* rowsLabel = makeControl<QLabel>(look, "lbl15", tr("每个字："));
    // settings() reads the index and adds 1, so the list has to start at 1. Index 2, chosen here,
    // gives 2 + 1 = 3 rows for each character.
    m_copybookRowsBox = makeList(look, "cbb9", rowCounts(1, 15), 2);
    rowsLabel->setBuddy(m_copybookRowsBox);
    auto* tracingRowsLabel = makeControl<QLabel>(look, "lbl16", tr("描红："));
    // This list starts at 0, so settings() takes the index itself as the count: index 1 means one
    // tracing row, index 0 none.
    m_copybookTracingRowsBox = makeList(look, "cbb10", rowCounts(0, 15), 1);
    tracingRowsLabel->setBuddy(m_copybookTracingRowsBox);
    m_copybookModelFirstCheck = makeControl<QCheckBox>(look, "chk3", tr("首字范"));
    m_copybookModelFirstCheck->setChecked(true);
    m_copybookPageNumbersCheck = makeControl<QCheckBox>(look, "chk4", tr("显示页码"));
    m_copybookPageNumbersCheck->setChecked(true);
    // Each inner list is one row of the grid, and its position is the column. Both have five
    // entries, which is why the two lines added below span five columns; a sixth entry would need
    // wider spans there.
    const QList<QList<QWidget*>> lookRows{{modelColourLabel, m_copybookModelColourSwatch, rowsLabel,
                                           m_copybookRowsBox, m_copybookModelFirstCheck},
                                          {tracingColourLabel, m_copybookTracingColourSwatch,
                                           tracingRowsLabel, m_copybookTracingRowsBox,
                                           m_copybookPageNumbersCheck}};
    for (int row = 0; row < lookRows.size(); ++row)
        for (int column = 0; column < lookRows[row].size(); ++column)
            lookGrid->addWidget(lookRows[row][column], row, column);
    // The extras a teacher may add: a third row under the options.
    m_pinyinGridCheck = makeControl<QCheckBox>(look, "cbPinyinGrid", tr("拼音格"));
    m_toneSandhiCheck = makeControl<QCheckBox>(look, "cbToneSandhi", tr("一、不变调"));
    m_classicalReadingCheck = makeControl<QCheckBox>(look, "cbClassicalReading", tr("古诗文读音"));
    m_classicalReadingCheck->setToolTip(
        tr("拼音用古诗文的读音（为 wéi、还 huán）；不选时按文本自动判断"));
    m_strokeOrderLineCheck = makeControl<QCheckBox>(look, "cbStrokeOrderLine", tr("笔顺"));
    m_copybookStrokeNamesCheck = makeControl<QCheckBox>(look, "cbStrokeNames", tr("笔画名称"));
    m_copybookStrokeNamesCheck->setToolTip(tr("在笔顺的每一小格下面写上新写的笔画的名称"));
    // settings() treats item 1 of this group as hollow tracing, so the order of its items carries
    // meaning.
    m_copybookTracingStyleGroup = makeHollowTracingGroup(look, "rgHollowTracing");
    tighten(m_copybookTracingStyleGroup);
    // One line across the columns: in the columns' widths they would not fit.
    auto* extras = new QHBoxLayout;
    extras->setSpacing(4);
    extras->addWidget(m_pinyinGridCheck);
    extras->addWidget(m_strokeOrderLineCheck);
    extras->addWidget(m_copybookTracingStyleGroup);
    extras->addStretch();
    // Row 2, from column 0, one row high and five columns wide. A nested layout keeps these
    // widgets out of the column widths that the two rows above share.
    lookGrid->addLayout(extras, 2, 0, 1, 5);
    // The pinyin's and the stroke line's own options under them: the row above has no room left.
    auto* ownOptions = new QHBoxLayout;
    ownOptions->setSpacing(4);
    // Aligned to the top, the boxes stay close under the row they belong to when row 3 is given
    // more height than they need.
    ownOptions->addWidget(m_toneSandhiCheck, 0, Qt::AlignTop);
    ownOptions->addWidget(m_classicalReadingCheck, 0, Qt::AlignTop);
    ownOptions->addWidget(m_copybookStrokeNamesCheck, 0, Qt::AlignTop);
    ownOptions->addStretch();
    lookGrid->addLayout(ownOptions, 3, 0, 1, 5);
    // The panel's height is fixed, so the grid could otherwise squeeze this row. Its minimum is
    // the height the tracing style group asks for, the tallest thing the row must show in full.
    lookGrid->setRowMinimumHeight(2, m_copybookTracingStyleGroup->sizeHint().height());
    // Column 2 holds the labels "每个字：" and "描红：" in front of the two row lists.
    lookGrid->setColumnMinimumWidth(2, 52);
    // Row 4 is empty. As the only row with a stretch it takes the spare height, so the four used
    // rows stay together at the top.
    lookGrid->setRowStretch(4, 1);

    // The helper returns its controls in a struct. They are copied into members because settings()
    // reads them and connectControls() connects them later.
    const GridGroup grid =
        makeGridGroup(m_copybookSettingsPanel, {"grp3", "cbb7", "cbb8", "lbl14", "pnl15"}, true);
    m_copybookGridGroup = grid.group;
    m_copybookGridStyleList = grid.style;
    m_copybookGridLineStyleList = grid.lineStyle;
    m_copybookGridColourSwatch = grid.colour;

    auto* layouts = makeControl<QWidget>(m_copybookSettingsPanel, "copybookLayouts");
    auto* layoutColumn = new QVBoxLayout(layouts);
    layoutColumn->setContentsMargins(0, 0, 0, 0);
    // No value is read from this group: settings() has no field for it, so enabling it alone would
    // change nothing on the pages.
    m_copybookPageTypeGroup =
        makeRadioGroup(layouts, "rg4", tr("版面类型"), {tr("A4整版"), tr("A4两版"), tr("A4三版")},
                       3, 0, RadioGroup::Caption::Above);
    m_copybookPageTypeGroup->setEnabled(false); // only the full-page layout exists
    tighten(m_copybookPageTypeGroup);
    // Item 1, "双面", becomes settings().twoSided. Inserting an item before it would shift that
    // meaning.
    m_copybookArrangementGroup = makeRadioGroup(
        layouts, "rg5", tr("排版"), {tr("单面"), tr("双面")}, 2, 0, RadioGroup::Caption::Above);
    layoutColumn->addWidget(m_copybookPageTypeGroup);
    layoutColumn->addWidget(m_copybookArrangementGroup);

    // pictureFormat() later casts the item indexes of the type and resolution groups straight to
    // enumerations, so the order of the items must match the enumerators.
    const SaveGroup save = makeSaveGroup(m_copybookSettingsPanel, {"grp4", "rg6", "rg7", "btn72"},
                                         tr("保存"), tr("把全部页面保存为图片"));
    m_copybookSaveGroup = save.group;
    m_copybookPictureTypeGroup = save.type;
    m_copybookResolutionGroup = save.resolution;
    m_copybookSaveButton = save.save;
    m_copybookSaveButton->setFixedWidth(48);
    tighten(m_copybookPictureTypeGroup);
    tighten(m_copybookResolutionGroup);

    // Made here and not in createCommands(), which only moves it into its own column. It must
    // therefore exist before the return statement below calls that method.
    m_copybookPrintButton = makeControl<QPushButton>(m_copybookSettingsPanel, "btn76", tr("打印"));
    QFont printFont = m_copybookPrintButton->font();
    // A size in pixels does not follow the screen's DPI, so the caption keeps its proportion to
    // the button's fixed 80 by 37.
    printFont.setPixelSize(19);
    m_copybookPrintButton->setFont(printFont);
    m_copybookPrintButton->setFixedSize(80, 37);

    return {look, m_copybookGridGroup, layouts, m_copybookSaveGroup, createCommands()};
}

// "打印" with "导出PDF" below it.
QWidget* ChineseCopybookTab::createCommands() {
    auto* commands = makeControl<QWidget>(m_copybookSettingsPanel, "copybookCommands");
    auto* column = new QVBoxLayout(commands);
    column->setContentsMargins(0, 6, 0, 6);
    m_copybookPrintButton->setParent(commands);
    column->addWidget(m_copybookPrintButton);
    m_copybookPdfButton = makeControl<QPushButton>(commands, "btnCopybookPdf", tr("导出PDF"));
    m_copybookPdfButton->setToolTip(tr("把全部页面保存为一个PDF文件"));
    m_copybookPdfButton->setFixedWidth(80);
    column->addWidget(m_copybookPdfButton);
    // The stretch below takes the spare height and keeps the two buttons together at the top.
    column->addStretch(1);
    return commands;
}

// The page count and the page field, at the end of the text row: one line
// gives the number of A4 sheets and the page shown.
void ChineseCopybookTab::createPageField(QBoxLayout* row) {
    m_copybookPageCountLabel = makeControl<QLabel>(m_copybookSettingsPanel, "lbl24");
    // With a fixed width the text box does not change size when the count gains a digit, and right
    // alignment keeps the number beside the page field.
    m_copybookPageCountLabel->setFixedWidth(110);
    m_copybookPageCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pageLabel = makeControl<QLabel>(m_copybookSettingsPanel, "lbl25", tr("第"));
    m_copybookPageEdit =
        makeControl<QLineEdit>(m_copybookSettingsPanel, "edt4", QStringLiteral("1"));
    // At most nine digits can be typed, so the largest number is 999999999, which fits an int and
    // cannot overflow toInt() in pageChanged(). Zero digits are allowed too: the user can clear
    // the field before typing another page, and pageChanged() ignores the empty field. The edit
    // box owns the validator.
    m_copybookPageEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_copybookPageEdit));
    m_copybookPageEdit->setFixedWidth(45);
    pageLabel->setBuddy(m_copybookPageEdit);
    m_copybookPageUpDown = makeControl<UpDown>(m_copybookSettingsPanel, "ud1");
    // The lower bound is fixed here; the upper one follows the text and is set by countPages().
    m_copybookPageUpDown->setAssociate(m_copybookPageEdit);
    m_copybookPageUpDown->setMinimum(1);
    m_copybookPageUpDown->setFixedHeight(m_copybookPageEdit->sizeHint().height());
    auto* pageSuffixLabel = makeControl<QLabel>(m_copybookSettingsPanel, "lbl26", tr("页"));
    row->addSpacing(8);
    row->addWidget(m_copybookPageCountLabel);
    row->addSpacing(8);
    row->addWidget(pageLabel);
    row->addWidget(m_copybookPageEdit);
    row->addWidget(m_copybookPageUpDown);
    row->addWidget(pageSuffixLabel);
}

// Beside the text: the word list's file commands, what the blocks are, and
// the worksheets' answer pages.
void ChineseCopybookTab::createWordControls(QBoxLayout* row) {
    m_openWordListButton =
        makeControl<QPushButton>(m_copybookSettingsPanel, "btnOpenWordList", tr("打开…"));
    m_openWordListButton->setToolTip(tr("从文本文件读入词语表"));
    m_saveWordListButton =
        makeControl<QPushButton>(m_copybookSettingsPanel, "btnSaveWordList", tr("另存为…"));
    m_saveWordListButton->setToolTip(tr("把输入的文字保存为文本文件"));
    auto* contentLabel = makeControl<QLabel>(m_copybookSettingsPanel, "lblContent", tr("内容："));
    // The index is cast to CopybookContent, both here in the tab and in settings(), so the items
    // must keep the order of its enumerators.
    m_contentCombo = makeList(m_copybookSettingsPanel, "cbbContent",
                              {tr("单字"), tr("词语"), tr("看拼音写词语"), tr("看词语写拼音")}, 0);
    contentLabel->setBuddy(m_contentCombo);
    m_wholeBlocksCheck =
        makeControl<QCheckBox>(m_copybookSettingsPanel, "chkWholeBlocks", tr("字块不跨页"));
    m_answerPageCheck =
        makeControl<QCheckBox>(m_copybookSettingsPanel, "chkAnswerPage", tr("答案页"));
    m_answerRedCheck =
        makeControl<QCheckBox>(m_copybookSettingsPanel, "chkAnswerRed", tr("答案红色"));
    // Needs the content list and all three check boxes, so it comes after them. It greys the
    // answer options from the start and stores their unticked state as the choice to restore.
    showContentOptionsApply();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_openWordListButton, m_saveWordListButton, contentLabel, m_contentCombo,
             m_wholeBlocksCheck, m_answerPageCheck, m_answerRedCheck})
        row->addWidget(control);
}

// There are two routes from a control to the preview. Settings that can change the number of pages
// go to textChanged(), which counts again, returns to page 1 and draws. Settings that only change
// how a page looks click the hidden button, which keeps the page shown. A new setting connected to
// the wrong route leaves a stale count or loses the user's page.
void ChineseCopybookTab::connectControls() {
    connect(m_openWordListButton, &QPushButton::clicked, this, &ChineseCopybookTab::openWordList);
    connect(m_saveWordListButton, &QPushButton::clicked, this, &ChineseCopybookTab::saveWordList);
    connect(m_contentCombo, &QComboBox::currentIndexChanged, this, [this] {
        // First the options, then the count: settings() ignores disabled options, so counting
        // first would use the options of the content just left.
        showContentOptionsApply();
        textChanged();
    });
    // The names stand under the 笔顺 line's cells: asking for them brings the
    // line, and without the line there are none.
    connect(m_copybookStrokeNamesCheck, &QCheckBox::toggled, this, [this](bool on) {
        // The two handlers keep one rule: names ticked implies line ticked. They cannot chase each
        // other, since this one acts only on ticking and the other only on unticking, and
        // setChecked() emits toggled only on a change. They are connected before the textChanged()
        // connections further down, so each box's own recount finds the pair already consistent.
        if (on)
            m_strokeOrderLineCheck->setChecked(true);
    });
    connect(m_strokeOrderLineCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_copybookStrokeNamesCheck->setChecked(false);
    });
    connect(m_answerPageCheck, &QCheckBox::toggled, this, [this] {
        // "答案红色" depends on this box, so its state is brought up to date before the pages are
        // counted and drawn.
        showContentOptionsApply();
        textChanged();
    });
    connect(m_wholeBlocksCheck, &QCheckBox::toggled, this, &ChineseCopybookTab::textChanged);
    // Red answers change a colour and not the number of pages, so a redraw is enough.
    connect(m_answerRedCheck, &QCheckBox::toggled, m_copybookPreviewButton, &QPushButton::click);
    connect(m_copybookTextEdit, &QLineEdit::textChanged, this, &ChineseCopybookTab::textChanged);
    connect(m_copybookRowsBox, &QComboBox::currentIndexChanged, this,
            &ChineseCopybookTab::textChanged);
    connect(m_copybookPageEdit, &QLineEdit::textChanged, this, &ChineseCopybookTab::pageChanged);
    connect(m_copybookArrangementGroup, &RadioGroup::clicked, this,
            &ChineseCopybookTab::arrangementChanged);
    connect(m_copybookModelColourSwatch, &ColorSwatch::clicked, this,
            &ChineseCopybookTab::pickModelColour);
    connect(m_copybookGridColourSwatch, &ColorSwatch::clicked, this,
            &ChineseCopybookTab::pickGridColour);
    connect(m_copybookTracingColourSwatch, &ColorSwatch::clicked, this,
            &ChineseCopybookTab::pickTracingColour);
    connect(m_copybookPreviewButton, &QPushButton::clicked, this, &ChineseCopybookTab::preview);
    connect(m_copybookSaveButton, &QPushButton::clicked, this, &ChineseCopybookTab::savePages);
    connect(m_copybookPrintButton, &QPushButton::clicked, this, &ChineseCopybookTab::printPages);
    connect(m_copybookPdfButton, &QPushButton::clicked, this, &ChineseCopybookTab::exportPdf);
    // Every other setting redraws the same page.
    for (QComboBox* list :
         {m_copybookGridStyleList, m_copybookGridLineStyleList, m_copybookTracingRowsBox})
        connect(list, &QComboBox::currentIndexChanged, m_copybookPreviewButton,
                &QPushButton::click);
    for (QCheckBox* box : {m_copybookModelFirstCheck, m_copybookPageNumbersCheck, m_toneSandhiCheck,
                           m_classicalReadingCheck})
        connect(box, &QCheckBox::toggled, m_copybookPreviewButton, &QPushButton::click);
    connect(m_copybookTracingStyleGroup, &RadioGroup::clicked, m_copybookPreviewButton,
            &QPushButton::click);
    // The pinyin band and the stroke-order line change how many rows a page holds.
    for (QCheckBox* box : {m_pinyinGridCheck, m_strokeOrderLineCheck, m_copybookStrokeNamesCheck})
        connect(box, &QCheckBox::toggled, this, &ChineseCopybookTab::textChanged);
    // edt2MouseDown: the right button selects the whole text.
    m_copybookTextEdit->installEventFilter(this);
}

bool ChineseCopybookTab::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, because only a mouse event may be cast to QMouseEvent.
    // The press is not swallowed: it goes on to the base class and then to the text box.
    if (watched == m_copybookTextEdit && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_copybookTextEdit->selectAll();
    return QWidget::eventFilter(watched, event);
}

namespace {

// An option the content chosen has no use for is greyed, shown unticked
// and says why; the choice comes back when the option applies again.
void showOptionApplies(QCheckBox* option, bool applies, const QString& whatItDoes,
                       const QString& whereItApplies) {
    // Without the blocker, setChecked() would emit toggled and start recounts, and for "答案页" a
    // nested showContentOptionsApply(), halfway through the update. The callers count and draw
    // afterwards themselves.
    const QSignalBlocker quiet(option);
    // The enabled state tells whether the option applied before, so the choice is saved and
    // restored only on a change. Say "答案页" is ticked and the content becomes 单字: "wanted" is set
    // to true and the box is unticked and disabled. Going on to 词语 saves nothing, since the box is
    // already disabled; saving again would overwrite true with the forced false. Choosing a
    // worksheet then ticks it again.
    if (applies && !option->isEnabled())
        option->setChecked(option->property("wanted").toBool());
    else if (!applies && option->isEnabled())
        option->setProperty("wanted", option->isChecked());
    // Only after the choice has been saved above, or the saved value would be the cleared one.
    if (!applies)
        option->setChecked(false);
    option->setEnabled(applies);
    option->setToolTip(applies ? whatItDoes : whereItApplies);
}

} // namespace

// "字块不跨页" belongs to single characters (words' blocks never break),
// "答案页" to the two worksheets, and "答案红色" to their answer pages.
void ChineseCopybookTab::showContentOptionsApply() {
    const auto content = CopybookContent(m_contentCombo->currentIndex());
    const bool worksheet =
        content == CopybookContent::PinyinToWords || content == CopybookContent::WordsToPinyin;
    showOptionApplies(m_wholeBlocksCheck, content == CopybookContent::Characters,
                      tr("一个字的几行在页末放不下时，整块移到下一页"),
                      tr("字块不跨页只用于“单字”：词语和听写纸的字块总是不跨页"));
    showOptionApplies(m_answerPageCheck, worksheet, tr("每张听写纸后加一页答案"),
                      tr("答案页只用于“看拼音写词语”和“看词语写拼音”，请先在“内容”中选择"));
    // Must follow the call for "答案页", whose tick it reads. On a return to a worksheet that call
    // restores the tick first, and only then can this option apply and get its own choice back.
    showOptionApplies(m_answerRedCheck, worksheet && m_answerPageCheck->isChecked(),
                      tr("答案页上填出的答案用红色，不用字颜色"),
                      tr("答案红色只用于答案页：请先选择听写纸和“答案页”"));
}

// SPDX-License-Identifier: MIT
// Tab 4 "字母/数字字帖": letter and digit copybook settings over the page preview.
#include "app/LetterCopybookTab.h"

#include "app/TabBuilding.h"
#include "copybook/CopybookTexts.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/EventHook.h"
#include "ui/ImageBox.h"
#include "ui/PagePreview.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// The text box keeps this gap to the panel's right edge as the window grows.
constexpr int Edt3RightGap = 9;

// adjustSize() fits the label to its caption in the current font, so a longer translation is not
// cut off. Only the top-left corner is given.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = makeControl<QLabel>(parent, name, caption);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QComboBox* placeList(QWidget* parent, const char* name, QLabel* label, const QStringList& items,
                     int index, const QRect& place) {
    QComboBox* list = makeList(parent, name, items, index);
    list->setGeometry(place);
    label->setBuddy(list);
    return list;
}

// The starting item is picked here, before connectControls() runs, so no handler of the tab
// answers to it.
RadioGroup* placeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                            const QStringList& items, int columns, int index, const QRect& place) {
    auto* group =
        makeControl<RadioGroup>(parent, name, caption, items, columns, RadioGroup::Caption::Above);
    group->setGeometry(place);
    group->setItemIndex(index);
    group->packTightly();
    return group;
}

ColorSwatch* placeSwatch(QWidget* parent, const char* name, QLabel* label, const QColor& colour,
                         const QRect& place, const QString& hint = {}) {
    ColorSwatch* swatch = makeSwatch(parent, name, label, colour, hint);
    swatch->setGeometry(place);
    return swatch;
}

} // namespace

// The control pointers stay null until createControls(). The shared state is kept by reference and
// must outlive the tab.
LetterCopybookTab::LetterCopybookTab(SharedState& shared, QTabWidget* tabs)
    : CopybookTab(tabs, "ts4", tr("字母/数字字帖")), m_shared(shared) {}

// Places the settings at fixed pixel positions in a panel 129 pixels high and gives the preview
// the space below. It neither counts pages nor draws: countPages() and the first preview are
// called later from outside.
void LetterCopybookTab::createControls() {
    m_letterSettingsPanel = makeControl<QFrame>(this, "pnl17");
    m_letterSettingsPanel->setFixedHeight(129);
    auto* textLabel = placeLabel(m_letterSettingsPanel, "lbl18", tr("请输入字母或数字："), 10, 16);
    // The sample is set before textChanged() is connected, so m_letterText stays empty until the
    // user types or opened() copies the text.
    m_letterTextEdit = makeControl<QLineEdit>(m_letterSettingsPanel, "edt3",
                                              letterCopybookSampleText(LetterPageType::Letters));
    m_letterTextEdit->setGeometry(114, 13, 863, 21);
    textLabel->setBuddy(m_letterTextEdit);

    // The items must stand in the order of LetterPageType's values, because the item index is cast
    // straight to that type.
    m_letterKindGroup = placeRadioGroup(m_letterSettingsPanel, "rg8", tr("字帖类型"),
                                        {tr("英文字母"), tr("数字")}, 1, 0, QRect(10, 43, 78, 73));

    auto* modelColourLabel = placeLabel(m_letterSettingsPanel, "lbl19", tr("字颜色："), 114, 43);
    m_letterModelColourSwatch =
        placeSwatch(m_letterSettingsPanel, "pnl18", modelColourLabel, Qt::black,
                    QRect(168, 40, 40, 20), tr("首字字范的颜色"));
    auto* tracingColourLabel = placeLabel(m_letterSettingsPanel, "lbl20", tr("描红色："), 114, 73);
    m_letterTracingColourSwatch =
        placeSwatch(m_letterSettingsPanel, "pnl19", tracingColourLabel, QColor(0xC0, 0xC0, 0xC0),
                    QRect(168, 69, 40, 20), tr("描红文字的颜色"));
    auto* gridColourLabel = placeLabel(m_letterSettingsPanel, "lbl23", tr("线颜色："), 114, 103);
    m_letterGridColourSwatch = placeSwatch(m_letterSettingsPanel, "pnl20", gridColourLabel,
                                           QColor(0x80, 0x80, 0x00), QRect(168, 99, 40, 20));

    // The row boxes are fitted to "15行"; a translation's longer "15 rows"
    // widens them by the difference, into the room before the check boxes.
    const QFontMetrics metrics(m_letterSettingsPanel->font());
    // The extra width is held between 0 and 23 pixels (370 - 295 - 49 - 3). A text 12 pixels wider
    // than the fitted one gives a box of 61 pixels ending at 356; one 30 pixels wider gets only 23
    // and ends at 367, 3 short of the check boxes at 370.
    const int extra = std::clamp(metrics.horizontalAdvance(rowCounts(15, 15).value(0)) -
                                     metrics.horizontalAdvance(QStringLiteral("15行")),
                                 0, 370 - 295 - 49 - 3);
    auto* rowsLabel = placeLabel(m_letterSettingsPanel, "lbl21", tr("每个字："), 241, 43);
    // This list starts at 1 and the tracing list at 0, so index 2 here means 3 rows while index 1
    // there means 1 row. pageSettings() relies on both starting points.
    m_letterRowsBox = placeList(m_letterSettingsPanel, "cbb11", rowsLabel, rowCounts(1, 15), 2,
                                QRect(295, 39, 49 + extra, 21));
    auto* tracingRowsLabel = placeLabel(m_letterSettingsPanel, "lbl22", tr("描红："), 241, 72);
    m_letterTracingRowsBox = placeList(m_letterSettingsPanel, "cbb12", tracingRowsLabel,
                                       rowCounts(0, 15), 1, QRect(295, 68, 49 + extra, 21));

    m_letterModelFirstCheck = makeControl<QCheckBox>(m_letterSettingsPanel, "chk6", tr("首字范"));
    m_letterModelFirstCheck->setChecked(true);
    m_letterModelFirstCheck->setGeometry(370, 41, 58, 17);
    m_letterPageNumbersCheck =
        makeControl<QCheckBox>(m_letterSettingsPanel, "chk7", tr("显示页码"));
    m_letterPageNumbersCheck->setChecked(true);
    m_letterPageNumbersCheck->setGeometry(370, 70, 73, 17);

    m_letterTracingStyleGroup =
        makeHollowTracingGroup(m_letterSettingsPanel, "rgLetterHollowTracing");
    m_letterTracingStyleGroup->setGeometry(241, 95, 178, 24);

    // Stays without text until countPages() writes the count into it.
    m_letterPageCountLabel = makeControl<QLabel>(m_letterSettingsPanel, "lbl27");
    m_letterPageCountLabel->setGeometry(424, 95, 73, 17); // its text's full height
    placeLabel(m_letterSettingsPanel, "lbl28", tr("第"), 511, 97);
    m_letterPageEdit = makeControl<QLineEdit>(m_letterSettingsPanel, "edt5", QStringLiteral("1"));
    m_letterPageEdit->setGeometry(531, 93, 45, 21);
    m_letterPageUpDown = makeControl<UpDown>(m_letterSettingsPanel, "ud2");
    m_letterPageUpDown->setGeometry(576, 93, 16, 21);
    // Only the lower limit is fixed here; countPages() sets the upper one from the text and the
    // rows.
    m_letterPageUpDown->setMinimum(1);
    m_letterPageUpDown->setAssociate(m_letterPageEdit);
    placeLabel(m_letterSettingsPanel, "lbl29", tr("页"), 599, 97);

    m_letterPrintButton = makeControl<QPushButton>(m_letterSettingsPanel, "btn75", tr("打印"));
    QFont printFont = m_letterPrintButton->font();
    // Qt tries the families in this order, so the later ones serve where the first is not
    // installed or lacks the Chinese characters. The size is in pixels, like the button's own, so
    // the two keep their proportion.
    printFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Sans CJK SC")});
    printFont.setPixelSize(19);
    m_letterPrintButton->setFont(printFont);
    m_letterPrintButton->setGeometry(511, 40, 100, 37);

    // The save group as on the Chinese tab: each row's caption beside its
    // items, so captions, circles and texts keep their full height.
    const SaveGroup save = makeSaveGroup(m_letterSettingsPanel, {"grp5", "rg9", "rg10", "btn74"},
                                         tr("保存"), tr("把全部页面保存为图片"));
    m_letterSaveGroup = save.group;
    m_letterPictureTypeGroup = save.type;
    m_letterResolutionGroup = save.resolution;
    m_letterSaveButton = save.save;
    m_letterSaveButton->setFixedWidth(44);
    // The cast is unchecked and holds only as long as a RadioGroup lays out its items in a
    // QGridLayout. The spacing rule is appended to the style sheet so that the rules already set
    // on the group stay in force.
    for (RadioGroup* group : {m_letterPictureTypeGroup, m_letterResolutionGroup}) {
        static_cast<QGridLayout*>(group->layout())->setHorizontalSpacing(4);
        group->setStyleSheet(group->styleSheet() +
                             QStringLiteral(" QRadioButton { spacing: 2px; }"));
    }
    // The width is asked for only after the button and the spacings above have been narrowed;
    // taken earlier, it would be too large and push the PDF button to the right.
    m_letterSaveGroup->setGeometry(630, 34, m_letterSaveGroup->sizeHint().width(), 93);

    m_letterPdfButton =
        makeControl<QPushButton>(m_letterSettingsPanel, "btnLetterPdf", tr("导出PDF"));
    m_letterPdfButton->setToolTip(tr("把全部页面保存为一个PDF文件"));
    // QRect::right() is the last pixel inside the group, not the one after it. With a group 200
    // wide, right() is 829 and the button starts at 841, which leaves 11 free pixels between them.
    m_letterPdfButton->setGeometry(m_letterSaveGroup->geometry().right() + 12, 40, 84, 37);

    m_letterPreviewButton = makeControl<QPushButton>(m_letterSettingsPanel, "btn73", tr("预览"));
    // Though hidden, the button is still connected to preview(), so a click made from code redraws
    // the page.
    m_letterPreviewButton->hide();

    // Until this line m_preview is empty, so nothing that centres, pages or draws the preview may
    // run before it.
    m_preview = makePagePreview(this, "pnl21", "scrlbx3", "img3");
    stackTopAndRest(this, m_letterSettingsPanel, m_preview.panel);
    stretchToRight(m_letterTextEdit, Edt3RightGap);
    // Connected last: the texts, indexes and check marks set above would otherwise call handlers
    // while later controls and the preview are still null.
    connectControls();
}

LetterCopybookTab::~LetterCopybookTab() {
    // The tab can be destroyed before createControls() has run, as its page is added to the tab
    // bar first and filled later.
    if (!m_letterTextEdit)
        return; // no controls were made
    // The boxes are child widgets, deleted by the QWidget base after this class's own members are
    // gone. The text box's hook calls member functions through `this`, so it has to come off while
    // they still exist.
    unhookEvents(m_letterTextEdit);
    unhookEvents(m_letterPageEdit);
}

void LetterCopybookTab::opened() {
    if (m_letterText.isEmpty())
        m_letterText = m_letterTextEdit->text();
    // Draws only if no earlier call has done so; on later visits the picture stays and is just
    // centred again.
    drawFirstPreview();
    centrePreview();
}

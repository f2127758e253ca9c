// SPDX-License-Identifier: MIT
// The copybook extras on tabs 3 and 4 as a user drives them: the pinyin
// grid, the stroke-order line and hollow tracing.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString pageCountText(int pages) {
    return QStringLiteral("共：%1 页A4纸").arg(pages);
}

void chooseItem(RadioGroup* group, int item) {
    QTest::mouseClick(group->findChildren<QRadioButton*>().at(item), Qt::LeftButton);
}

// Every visible control of `panel` lies inside it, clear of the others.
void expectFitsWithoutOverlap(QWidget* panel) {
    const QRect area = panel->rect();
    QList<std::pair<QString, QRect>> placed;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        const bool leaf = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                          qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w);
        if (!leaf || !w->isVisibleTo(panel) || qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<UpDown*>(w->parentWidget()))
            continue;
        const QString name = w->objectName().isEmpty()
                                 ? w->parentWidget()->objectName() + QLatin1Char('/') +
                                       w->property("text").toString()
                                 : w->objectName();
        const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(r)) << name.toStdString();
        for (const auto& [other, rect] : placed)
            EXPECT_FALSE(r.intersects(rect))
                << name.toStdString() << " overlaps " << other.toStdString();
        placed.push_back({name, r});
    }
}

class CopybookExtrasTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override {
        ASSERT_TRUE(showActive(form));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
    }

    QImage preview() const { return control<ImageBox>(form, "img2")->picture(); }
};

TEST_F(CopybookExtrasTab, ControlsAreNamedCaptionedAndOff) {
    QCheckBox* pinyin = control<QCheckBox>(form, "cbPinyinGrid");
    QCheckBox* strokes = control<QCheckBox>(form, "cbStrokeOrderLine");
    RadioGroup* hollow = control<RadioGroup>(form, "rgHollowTracing");
    ASSERT_TRUE(pinyin && strokes && hollow);
    EXPECT_EQ(pinyin, control<QCheckBox>(form, "cbPinyinGrid"));
    EXPECT_EQ(pinyin->text(), QStringLiteral("拼音格"));
    EXPECT_FALSE(pinyin->isChecked());
    QCheckBox* sandhi = control<QCheckBox>(form, "cbToneSandhi");
    ASSERT_TRUE(sandhi);
    EXPECT_EQ(sandhi->text(), QStringLiteral("一、不变调"));
    EXPECT_FALSE(sandhi->isChecked());
    QCheckBox* classical = control<QCheckBox>(form, "cbClassicalReading");
    ASSERT_TRUE(classical);
    EXPECT_EQ(classical->text(), QStringLiteral("古诗文读音"));
    EXPECT_FALSE(classical->isChecked());
    EXPECT_EQ(strokes->text(), QStringLiteral("笔顺"));
    EXPECT_FALSE(strokes->isChecked());
    QCheckBox* names = control<QCheckBox>(form, "cbStrokeNames");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->text(), QStringLiteral("笔画名称"));
    EXPECT_FALSE(names->isChecked());
    EXPECT_EQ(hollow->caption(), QStringLiteral("描红样式"));
    EXPECT_EQ(hollow->items(), (QStringList{"实心", "空心"}));
    EXPECT_EQ(hollow->itemIndex(), 0);
}

// "古诗文读音" asks for the classical readings: 还 reads huán, and the page
// shows it at once; off, the text decides and 还 alone reads hái.
TEST_F(CopybookExtrasTab, ClassicalReadingsAreChosenAndRedrawThePage) {
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("还"));
    control<QCheckBox>(form, "cbPinyinGrid")->setChecked(true);
    const QImage modern = preview();
    QCheckBox* classical = control<QCheckBox>(form, "cbClassicalReading");
    classical->setChecked(true);
    EXPECT_NE(preview(), modern);
    classical->setChecked(false);
    EXPECT_EQ(preview(), modern);
}

TEST_F(CopybookExtrasTab, ControlsFitTheDesignedWidth) {
    form.showNormal();
    form.resize(994, 572);
    QTest::qWait(50);
    ASSERT_EQ(form.width(), 994);
    expectFitsWithoutOverlap(control<QFrame>(form, "pnl12"));
    const QRect print(control<QPushButton>(form, "btn76")->mapTo(&form, QPoint(0, 0)),
                      control<QPushButton>(form, "btn76")->size());
    EXPECT_LE(print.right(), 994);
}

// The default text, three rows each: 99 rows, 15 a page plain, 10 with the
// pinyin band; a stroke-order line of 26 points makes four blocks a page,
// three with the band as well.
TEST_F(CopybookExtrasTab, PinyinGridAndStrokeOrderLineRecountAndReturnToPageOne) {
    const QImage plain = preview();
    ASSERT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(7));
    struct Step {
        QCheckBox* box;
        bool checked;
        int pages;
    };
    for (const Step& step : {Step{control<QCheckBox>(form, "cbPinyinGrid"), true, 10},
                             Step{control<QCheckBox>(form, "cbStrokeOrderLine"), true, 11},
                             Step{control<QCheckBox>(form, "cbPinyinGrid"), false, 9},
                             Step{control<QCheckBox>(form, "cbStrokeOrderLine"), false, 7}}) {
        SCOPED_TRACE(step.pages);
        control<QLineEdit>(form, "edt4")->setText(QStringLiteral("2"));
        const QImage before = preview();
        step.box->setChecked(step.checked);
        EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(step.pages));
        EXPECT_EQ(control<UpDown>(form, "ud1")->maximum(), step.pages);
        EXPECT_EQ(form.chineseCopybookTab().pageShown(), 1);
        EXPECT_NE(preview(), before);
    }
    EXPECT_EQ(preview(), plain); // all off again: the page as it was
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

// The names take a band under the stroke-order line: the page is redrawn,
// and turned off it comes back as it was.
TEST_F(CopybookExtrasTab, StrokeNamesWidenTheStrokeOrderLine) {
    control<QCheckBox>(form, "cbStrokeOrderLine")->setChecked(true);
    ASSERT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(9));
    const QImage lineOnly = preview();
    QCheckBox* names = control<QCheckBox>(form, "cbStrokeNames");
    names->setChecked(true);
    EXPECT_NE(preview(), lineOnly);
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(),
              pageCountText(9)); // four blocks of 35 + 3 × 53 still fit
    names->setChecked(false);
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(9));
    EXPECT_EQ(preview(), lineOnly);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(CopybookExtrasTab, AReadingTheCharacterDoesNotHaveIsNamedAndNothingIsWritten) {
    QTemporaryDir dir;
    control<QCheckBox>(form, "cbPinyinGrid")->setChecked(true);
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("长(zhang1)大"));
    seams.dialogs.folders.push_back(dir.path());
    seams.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("字帖.pdf")));
    for (QPushButton* command :
         {control<QPushButton>(form, "btn72"), control<QPushButton>(form, "btnCopybookPdf")}) {
        seams.dialogs.messages.clear();
        command->click();
        ASSERT_EQ(seams.dialogs.messages.size(), 1);
        EXPECT_TRUE(seams.dialogs.messages[0].contains(QStringLiteral("zhāng")))
            << seams.dialogs.messages[0].toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // A reading the character has is taken.
    seams.dialogs.messages.clear();
    control<QLineEdit>(form, "edt2")->setText(QStringLiteral("长(zhǎng)大"));
    control<QPushButton>(form, "btn72")->click();
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("保存完毕！")});
}

TEST_F(CopybookExtrasTab, HollowTracingRedrawsTheSamePageWithoutRecounting) {
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("3"));
    const QImage solid = preview();
    chooseItem(control<RadioGroup>(form, "rgHollowTracing"), 1);
    EXPECT_EQ(control<RadioGroup>(form, "rgHollowTracing")->itemIndex(), 1);
    EXPECT_NE(preview(), solid);
    EXPECT_EQ(form.chineseCopybookTab().pageShown(), 3);
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(7));
    chooseItem(control<RadioGroup>(form, "rgHollowTracing"), 0);
    EXPECT_EQ(preview(), solid);
}

class LetterExtrasTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override {
        ASSERT_TRUE(showActive(form));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts4"));
        form.letterCopybookTab().rowsChanged(); // count the pages and show page 1
    }

    QImage preview() const { return control<ImageBox>(form, "img3")->picture(); }
};

TEST_F(LetterExtrasTab, HollowTracingIsNamedOffAndRedrawsTheSamePage) {
    RadioGroup* hollow = control<RadioGroup>(form, "rgLetterHollowTracing");
    ASSERT_TRUE(hollow);
    EXPECT_EQ(hollow->caption(), QStringLiteral("描红样式"));
    EXPECT_EQ(hollow->items(), (QStringList{"实心", "空心"}));
    EXPECT_EQ(hollow->itemIndex(), 0);

    control<QLineEdit>(form, "edt5")->setText(QStringLiteral("2"));
    const QString count = control<QLabel>(form, "lbl27")->text();
    const QImage solid = preview();
    chooseItem(hollow, 1);
    EXPECT_NE(preview(), solid);
    EXPECT_EQ(form.letterCopybookTab().pageShown(), 2);
    EXPECT_EQ(control<QLabel>(form, "lbl27")->text(), count);
    chooseItem(hollow, 0);
    EXPECT_EQ(preview(), solid);
}

TEST_F(LetterExtrasTab, ControlsFitTheDesignedWidth) {
    form.showNormal();
    form.resize(994, 572);
    QTest::qWait(50);
    ASSERT_EQ(form.width(), 994);
    expectFitsWithoutOverlap(control<QFrame>(form, "pnl17"));
}

} // namespace

// The names stand under the 笔顺 line: asking for them brings the line, and
// taking the line away takes them too, so neither is ever ticked for nothing.
TEST_F(CopybookExtrasTab, StrokeNamesBringTheStrokeOrderLineAndGoWithIt) {
    QCheckBox* line = control<QCheckBox>(form, "cbStrokeOrderLine");
    QCheckBox* names = control<QCheckBox>(form, "cbStrokeNames");
    ASSERT_FALSE(line->isChecked());
    names->setChecked(true);
    EXPECT_TRUE(line->isChecked());
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(9)); // the line's pages
    line->setChecked(false);
    EXPECT_FALSE(names->isChecked());
    EXPECT_EQ(control<QLabel>(form, "lbl24")->text(), pageCountText(7));
}

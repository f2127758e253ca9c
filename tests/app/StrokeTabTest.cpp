// SPDX-License-Identifier: MIT
// Tab 1 "学汉字笔顺" as a user drives it: controls, query, settings, saving.
#include "app/MainWindow.h"
#include "strokes/SheetSettings.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StrokeTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    void query(const QString& text) {
        control<QLineEdit>(form, "edt1")->setFocus();
        control<QLineEdit>(form, "edt1")->setText(text);
        QTest::keyClick(control<QLineEdit>(form, "edt1"), Qt::Key_Return);
    }

    QImage sheet() const { return control<ImageBox>(form, "img1")->picture(); }
};

} // namespace

TEST_F(StrokeTab, EveryControlHasItsCaptionItemsDefaultAndHint) {
    const QList<std::pair<const char*, const char*>> buttons{
        {"btn1", "查笔顺"},   {"btn78", "上一个"},   {"btn79", "下一个"}, {"btn2", "保存"},
        {"btn4", "全屏模式"}, {"btn69", "批量导出"}, {"btn70", "关于"}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(control<QPushButton>(form, name)->text(), QString::fromUtf8(caption)) << name;
    const QList<std::pair<const char*, const char*>> labels{
        {"lbl1", "请输入汉字："}, {"lbl3", "字颜色："},   {"lbl4", "描红色："},
        {"lbl5", "框颜色："},     {"lbl2", "字横间距："}, {"lbl6", "字竖间距："},
        {"lbl10", "字号："},      {"lbl11", "每行个数："}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(control<QLabel>(form, name)->text(), QString::fromUtf8(caption)) << name;
    const QList<std::pair<const char*, const char*>> hints{
        {"btn1", "查询汉字笔顺，输入完汉字后可按回车查询"},
        {"btn2", "把笔顺保存为图片"},
        {"btn4", "一般用于有投影仪的多媒体教学"},
        {"btn69", "本功能可为开发Android或IOS以及第三方软件集成提供图片数据"},
        {"pnl3", "汉字的主颜色"},
        {"pnl4", "描红时汉字的底色或汉字的轮廓颜色"}};
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(control<QWidget>(form, name)->toolTip(), QString::fromUtf8(hint)) << name;

    struct Group {
        const char* name;
        const char* caption;
        QStringList items;
        int index;
    };
    const QList<Group> groups{{"rg11", "查询类型", {"查询笔顺", "动画演示", "逐笔显示"}, 0},
                              {"rg1", "拆分方式", {"跟随式", "笔画式", "描红"}, 1},
                              {"rg2", "图片类型", {"bmp", "jpg", "png"}, 1},
                              {"rg3", "分辨率dpi", {"96", "300", "600"}, 1}};
    for (const Group& g : groups) {
        const auto* group = control<RadioGroup>(form, g.name);
        EXPECT_EQ(group->caption(), QString::fromUtf8(g.caption));
        EXPECT_EQ(group->items(), g.items) << g.name;
        EXPECT_EQ(group->itemIndex(), g.index) << g.name;
    }
    EXPECT_EQ(control<QGroupBox>(form, "grp1")->title(), QStringLiteral("装饰边框"));
    EXPECT_EQ(control<QGroupBox>(form, "grp2")->title(), QStringLiteral("保存为图片"));

    const QStringList gaps{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const QList<std::tuple<const char*, QStringList, QString>> lists{
        {"cbb1", {"无", "田字格", "米字格", "方格", "回宫格", "九宫格"}, "田字格"},
        {"cbb2", {"外实里虚", "外实里实", "外虚里虚"}, "外实里虚"},
        {"cbb3", gaps, "10"},
        {"cbb4", gaps, "10"},
        {"cbb5",
         {"14", "16", "22", "26", "36", "50", "72", "96", "120", "150", "300", "500"},
         "72"},
        {"cbb6", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "50"}, "8"}};
    for (const auto& [name, items, current] : lists) {
        const auto* list = control<QComboBox>(form, name);
        EXPECT_EQ(itemsOf(list), items) << name;
        EXPECT_EQ(list->currentText(), current) << name;
    }
    EXPECT_EQ(control<QCheckBox>(form, "chk2")->text(), QStringLiteral("显示汉字轮廓"));
    EXPECT_FALSE(control<QCheckBox>(form, "chk2")->isChecked());
    EXPECT_EQ(control<ColorSwatch>(form, "pnl3")->color(), QColor(0, 0, 0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl4")->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(control<ColorSwatch>(form, "pnl5")->color(), QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->text(), QString());
}

TEST_F(StrokeTab, ControlsFitWithoutOverlapAtTheDesignedAndTheMaximisedSize) {
    for (const QSize size : {QSize(994, 572), QSize(1920, 1080)}) {
        form.resize(size);
        QTest::qWait(50);
        ASSERT_EQ(form.size(), size);
        const QRect panel = control<QFrame>(form, "pnl2")->rect();
        EXPECT_LE(panel.width(), size.width());
        QList<std::pair<QString, QRect>> placed;
        for (QWidget* w : control<QFrame>(form, "pnl2")->findChildren<QWidget*>()) {
            const bool leaf = qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w) ||
                              qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                              qobject_cast<ColorSwatch*>(w) || qobject_cast<QLineEdit*>(w) ||
                              qobject_cast<QAbstractButton*>(w);
            if (!leaf || !w->isVisible() || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const QString name = w->objectName().isEmpty()
                                     ? w->parentWidget()->objectName() + QLatin1Char('/') +
                                           w->property("text").toString()
                                     : w->objectName();
            const QRect r(w->mapTo(control<QFrame>(form, "pnl2"), QPoint(0, 0)), w->size());
            EXPECT_TRUE(panel.contains(r)) << name.toStdString() << " at " << size.width();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name.toStdString();
            for (const auto& [other, rect] : placed)
                EXPECT_FALSE(r.intersects(rect))
                    << name.toStdString() << " overlaps " << other.toStdString();
            placed.push_back({name, r});
        }
        EXPECT_EQ(placed.size(), 50); // 35 named controls, 12 radio items, 3 captions beside them
        EXPECT_EQ(control<QFrame>(form, "pnl2")->height(), 150);
    }
}

TEST_F(StrokeTab, EnterShowsTheSheetAndLeavesTheCaretAfterTheCharacter) {
    query(QStringLiteral("永"));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("永"));
    EXPECT_EQ(control<ImageBox>(form, "img1")->size(), control<QFrame>(form, "pnl10")->size());
    EXPECT_FALSE(sheet().isNull());
    EXPECT_FALSE(control<QLineEdit>(form, "edt1")->hasSelectedText());
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->cursorPosition(), 1);
}

TEST_F(StrokeTab, NextSelectsTheFirstThenMovesAndStopsAtTheLast) {
    query(QStringLiteral("永远"));
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("永"));
    const QStringList expected{QStringLiteral("永"), QStringLiteral("远"), QStringLiteral("远")};
    for (const QString& shown : expected) {
        QTest::mouseClick(control<QPushButton>(form, "btn79"), Qt::LeftButton);
        EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, shown);
        EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), shown);
    }
    QTest::mouseClick(control<QPushButton>(form, "btn78"), Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("永"));
    QTest::mouseClick(control<QPushButton>(form, "btn78"), Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("永"));
}

TEST_F(StrokeTab, ACharacterOutsideTheBasicPlaneIsOneStepAndOneRefusal) {
    // 𠀀 and 😀 are two UTF-16 units each, but one character.
    const QString text = QString::fromUcs4(U"你\U00020000\U0001F600好");
    query(text);
    const QStringList expected{QStringLiteral("你"), QString::fromUcs4(U"\U00020000"),
                               QString::fromUcs4(U"\U0001F600"), QStringLiteral("好"),
                               QStringLiteral("好")};
    for (const QString& shown : expected) {
        QTest::mouseClick(control<QPushButton>(form, "btn79"), Qt::LeftButton);
        EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, shown);
        EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), shown);
    }
    EXPECT_EQ(seams.dialogs.messages,
              QStringList(2, QStringLiteral("这个汉字未被支持！"))); // 𠀀 and 😀, once each
    for (const QString& shown : {QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\U00020000"),
                                 QStringLiteral("你"), QStringLiteral("你")}) {
        QTest::mouseClick(control<QPushButton>(form, "btn78"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), shown);
    }
}

TEST_F(StrokeTab, ASelectionShowsItsFirstCharacterAndKeepsItsStart) {
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("一永远我"));
    control<QLineEdit>(form, "edt1")->setSelection(1, 3);
    QTest::mouseClick(control<QPushButton>(form, "btn1"), Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("永"));
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectionStart(), 1);
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), QStringLiteral("永"));
}

TEST_F(StrokeTab, SettingsKeepTheSelectedCharacterWhenClicked) {
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("永远"));
    control<QLineEdit>(form, "edt1")->setSelection(1, 1);
    QTest::mouseClick(control<RadioGroup>(form, "rg1")->findChildren<QAbstractButton*>().at(2),
                      Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar, QStringLiteral("远"));
}

TEST_F(StrokeTab, LettersAndDigitsAreNotSupported) {
    for (const QString& text : {QStringLiteral("A"), QStringLiteral("1")}) {
        seams.dialogs.messages.clear();
        query(text);
        EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("这个汉字未被支持！")});
    }
}

TEST_F(StrokeTab, SettingsWithAnEmptyQueryBoxLeaveTheMottoAlone) {
    const QImage motto = control<ImageBox>(form, "img1")->shownImage();
    ASSERT_FALSE(control<ImageBox>(form, "img1")->isBlank());
    control<QComboBox>(form, "cbb1")->setCurrentIndex(2);
    control<QCheckBox>(form, "chk2")->setChecked(true);
    QTest::mouseClick(control<RadioGroup>(form, "rg1")->findChildren<QAbstractButton*>().at(0),
                      Qt::LeftButton);
    EXPECT_EQ(control<ImageBox>(form, "img1")->shownImage(), motto);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(StrokeTab, EverySettingRedrawsTheSheet) {
    query(QStringLiteral("永"));
    QImage last = sheet();
    auto changed = [&] {
        const QImage now = sheet();
        const bool differs = now != last;
        last = now;
        return differs;
    };
    control<QComboBox>(form, "cbb1")->setCurrentIndex(2);
    EXPECT_TRUE(changed()) << "cbb1";
    control<QComboBox>(form, "cbb2")->setCurrentIndex(2);
    EXPECT_TRUE(changed()) << "cbb2";
    control<QComboBox>(form, "cbb3")->setCurrentIndex(0);
    EXPECT_TRUE(changed()) << "cbb3";
    control<QCheckBox>(form, "chk2")->setChecked(true);
    EXPECT_TRUE(changed()) << "chk2";
    QTest::mouseClick(control<RadioGroup>(form, "rg1")->findChildren<QAbstractButton*>().at(2),
                      Qt::LeftButton);
    EXPECT_TRUE(changed()) << "rg1";
    control<QComboBox>(form, "cbb5")->setCurrentText(QStringLiteral("36"));
    EXPECT_TRUE(changed()) << "cbb5";
    control<QComboBox>(form, "cbb6")->setCurrentText(QStringLiteral("2"));
    EXPECT_TRUE(changed()) << "cbb6";
    control<QComboBox>(form, "cbb4")->setCurrentIndex(0); // rows now touch
    EXPECT_TRUE(changed()) << "cbb4";
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(StrokeTab, SwatchesPickThroughTheColourDialogAndRedraw) {
    query(QStringLiteral("一"));
    seams.dialogs.colors.push_back(QColor(255, 0, 0));
    QTest::mouseClick(control<ColorSwatch>(form, "pnl3"), Qt::LeftButton);
    EXPECT_EQ(control<ColorSwatch>(form, "pnl3")->color(), QColor(255, 0, 0));
    const QImage red = sheet();
    bool hasRed = false;
    for (int y = 0; y < red.height() && !hasRed; ++y)
        for (int x = 0; x < red.width() && !hasRed; ++x)
            hasRed = red.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(hasRed);

    QTest::mouseClick(control<ColorSwatch>(form, "pnl5"), Qt::LeftButton); // cancelled
    EXPECT_EQ(control<ColorSwatch>(form, "pnl5")->color(), QColor(0x80, 0x80, 0x00));
}

TEST_F(StrokeTab, SizeAndCountBoxesTakeDigitsOnlyTypedOrPasted) {
    query(QStringLiteral("永"));
    control<QComboBox>(form, "cbb5")->setFocus();
    control<QComboBox>(form, "cbb5")->lineEdit()->selectAll();
    QTest::keyClicks(control<QComboBox>(form, "cbb5"), QStringLiteral("3a-6 x"));
    EXPECT_EQ(control<QComboBox>(form, "cbb5")->currentText(), QStringLiteral("36"));
    // Typing stays in the box: the query that each digit runs leaves the focus there.
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->text(), QStringLiteral("永"));

    control<QComboBox>(form, "cbb6")->lineEdit()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1x2"));
    control<QComboBox>(form, "cbb6")->lineEdit()->paste();
    EXPECT_EQ(control<QComboBox>(form, "cbb6")->currentText(), QStringLiteral("8"));
    QApplication::clipboard()->setText(QStringLiteral("12"));
    control<QComboBox>(form, "cbb6")->lineEdit()->paste();
    EXPECT_EQ(control<QComboBox>(form, "cbb6")->currentText(), QStringLiteral("12"));
}

TEST_F(StrokeTab, SizeAndCountBoxesKeepExactlyTheDigitsTypedAndStillOfferTheirItems) {
    query(QStringLiteral("永"));
    struct Case {
        QComboBox* box;
        const char* typed;
        int items;
    };
    // 3 is the start of the item 300, 1 of 14, 5 of 50.
    const Case cases[] = {{control<QComboBox>(form, "cbb5"), "30", 12},
                          {control<QComboBox>(form, "cbb5"), "1", 12},
                          {control<QComboBox>(form, "cbb6"), "5", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        c.box->lineEdit()->selectAll();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->lineEdit()->selectedText(), QString());
        EXPECT_EQ(c.box->count(), c.items);
    }
    EXPECT_EQ(form.strokeOrderTab().sheetSettings().fontSize, 1);
    EXPECT_EQ(form.strokeOrderTab().sheetSettings().perRow, 5);
}

TEST_F(StrokeTab, EmptyOrZeroSizeAndCountAreReportedWhenQueried) {
    query(QStringLiteral("永"));
    const QImage shown = sheet();
    control<QComboBox>(form, "cbb5")->setCurrentText(QString());
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()); // still typing
    QTest::mouseClick(control<QPushButton>(form, "btn1"), Qt::LeftButton);
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("请输入大于0的字号！")});
    EXPECT_EQ(sheet(), shown);

    seams.dialogs.messages.clear();
    control<QComboBox>(form, "cbb5")->setCurrentText(QStringLiteral("72"));
    control<QComboBox>(form, "cbb6")->setCurrentText(QStringLiteral("0"));
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("请输入大于0的每行个数！")});
}

TEST_F(StrokeTab, HugeSizesAreRefusedWithAMessageAndLargeOnesScroll) {
    query(QStringLiteral("永"));
    control<QComboBox>(form, "cbb5")->setCurrentText(QStringLiteral("500"));
    EXPECT_EQ(control<ScrollBox>(form, "scrlbx1")->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);
    EXPECT_GT(control<ImageBox>(form, "img1")->width(), control<QFrame>(form, "pnl10")->width());
    control<QComboBox>(form, "cbb5")->setCurrentText(QStringLiteral("99999999999"));
    EXPECT_EQ(seams.dialogs.messages,
              QStringList{QStringLiteral("图像太大，无法显示！请减小字号或每行个数。")});
}

TEST_F(StrokeTab, TheMottoAfterALargeSheetHasNoScrollBars) {
    query(QStringLiteral("永"));
    control<QComboBox>(form, "cbb5")->setCurrentText(QStringLiteral("500"));
    ASSERT_EQ(control<ScrollBox>(form, "scrlbx1")->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);
    control<QLineEdit>(form, "edt1")->clear();
    form.resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(control<ScrollBox>(form, "scrlbx1")->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(control<ScrollBox>(form, "scrlbx1")->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(control<ImageBox>(form, "img1")->size(),
              control<ScrollBox>(form, "scrlbx1")->maximumViewportSize());
}

TEST_F(StrokeTab, AQueryDuringAnAnimationWaitsForItThenRuns) {
    StrokeDisplayState& state = form.strokeOrderTab().displayState();
    state.AnimationStop = false; // an animation is running
    state.QueryFinished = false;
    query(QStringLiteral("永"));
    EXPECT_TRUE(state.AnimationStop); // asked to stop
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());
    EXPECT_EQ(state.CurrentChar, QString());

    form.strokeOrderTab().runDeferredQuery(); // the animation's query has not returned yet
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());
    EXPECT_EQ(state.CurrentChar, QString());

    state.QueryFinished = true;
    form.strokeOrderTab().runDeferredQuery();
    EXPECT_FALSE(control<QTimer>(form, "tmr2")->isActive());
    EXPECT_EQ(state.CurrentChar, QStringLiteral("永"));
    EXPECT_FALSE(control<ImageBox>(form, "img1")->isBlank());
}

TEST_F(StrokeTab, SaveAsksForAQueryFirst) {
    QTest::mouseClick(control<QPushButton>(form, "btn2"), Qt::LeftButton);
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("请先输入汉字！")});

    seams.dialogs.messages.clear();
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("A"));
    QTest::mouseClick(control<QPushButton>(form, "btn2"), Qt::LeftButton);
    EXPECT_EQ(seams.dialogs.messages, (QStringList{QStringLiteral("这个汉字未被支持！"),
                                                   QStringLiteral("该汉字不在标准字库中！")}));
}

TEST_F(StrokeTab, SaveWritesTheChosenTypeAndAsksBeforeOverwriting) {
    QTemporaryDir dir;
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("远永"));
    control<QLineEdit>(form, "edt1")->setSelection(1, 1);
    QTest::mouseClick(control<RadioGroup>(form, "rg2")->findChildren<QAbstractButton*>().at(2),
                      Qt::LeftButton); // png
    QTest::mouseClick(control<RadioGroup>(form, "rg3")->findChildren<QAbstractButton*>().at(0),
                      Qt::LeftButton); // 96
    seams.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("pic.jpg")));
    QTest::mouseClick(control<QPushButton>(form, "btn2"), Qt::LeftButton);
    EXPECT_EQ(form.strokeOrderTab().displayState().CurrentChar,
              QStringLiteral("永")); // shown before it was saved
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("图片已保存！")});
    const QImage saved(dir.filePath(QStringLiteral("pic.png")));
    EXPECT_EQ(saved.size(), QSize(484, 105));
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);

    const QByteArray before = [&] {
        QFile file(dir.filePath(QStringLiteral("pic.png")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    control<QCheckBox>(form, "chk2")->setChecked(true);
    seams.dialogs.messages.clear();
    seams.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("pic")));
    seams.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    QTest::mouseClick(control<QPushButton>(form, "btn2"), Qt::LeftButton);
    EXPECT_EQ(seams.dialogs.questions,
              QStringList{QStringLiteral("该文件名已存在，你确定要覆盖吗？")});
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
    QFile file(dir.filePath(QStringLiteral("pic.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// SPDX-License-Identifier: MIT
// With no translation installed (Chinese, the source language) the windows'
// texts are exactly the Chinese they always were.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/UntranslatedTexts.h"
#include "windows/AboutContent.h"
#include "windows/AboutDialog.h"
#include "windows/BatchExportDialog.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Whether `texts` (of shownTexts) hold "objectName (Class).property: text".
void expectShown(const QStringList& texts, const char* window,
                 std::initializer_list<const char*> expected) {
    // Each expected text must equal a whole entry of the list, so a changed object name, class,
    // property or wording fails. Entries that are not expected are let through. EXPECT keeps the
    // loop going, so one run reports everything that is missing, with `window` naming the place.
    for (const char* text : expected)
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text)))
            << window << " lacks " << text << "\nit shows:\n"
            << texts.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The expected texts are written out here instead of being taken from the sources, so a change to
// a Chinese text in a window must be repeated here on purpose.
TEST(ChineseInterface, TheWindowsShowTheirChineseTextsUnchanged) {
    // Declared before the windows and so destroyed after them: it stays in force for their whole
    // life.
    ScopedSeams seams;
    const ProgramWindows windows = createProgramWindows(*qApp);
    // Combo box entries carry their index, so the order of the file types is checked along with
    // their names: item0 must stay 图片.
    expectShown(
        shownTexts(windows.batchExportDialog.get()), "batch export dialog",
        {"Form5 (BatchExportDialog).windowTitle: 批量导出汉字笔顺",
         "rb1 (QRadioButton).text: 自定义汉字", "rb2 (QRadioButton).text: 全部汉字（6763个）",
         "lbl1 (QLabel).text: 保存目录：", "edt1 (QLineEdit).toolTip: 请点“浏览”选择保存目录",
         "btn1 (QPushButton).text: 浏览",
         "lbl2 (QLabel).text: 请先在软件主界面上设置好参数再导出哦！",
         "lblFileType (QLabel).text: 文件类型：", "cbbFileType (QComboBox).item0: 图片",
         "cbbFileType (QComboBox).item1: GIF动画", "cbbFileType (QComboBox).item2: APNG动画",
         "cbbFileType (QComboBox).item3: SVG动画", "btn2 (QPushButton).text: 导出",
         "btn3 (QPushButton).text: 停止"});
    // Tool tips are listed as entries of their own beside the text of the same widget, so
    // chkHideOutline appears twice and either one can fail alone.
    expectShown(shownTexts(windows.fullScreenWindow.get()), "full-screen window",
                {"Form2 (FullScreenWindow).windowTitle: 全屏模式",
                 "lbl1 (QLabel).text: 请输入汉字：",
                 "btn1 (QPushButton).text: 查笔顺",
                 "chk1 (QCheckBox).text: 显示笔画序号",
                 "btn3 (QPushButton).text: 上一个",
                 "btn4 (QPushButton).text: 下一个",
                 "btn2 (QPushButton).text: 退出全屏（ESC）",
                 "btnPractice (QPushButton).text: 练习书写",
                 "btnPause (QPushButton).text: 暂停",
                 "btnReplay (QPushButton).text: 重播",
                 "cbAnimOutline (QCheckBox).text: 显示轮廓",
                 "cbAnimOutline (QCheckBox).toolTip: 动画下面淡淡地显示整个汉字",
                 "chkHideOutline (QCheckBox).text: 隐藏轮廓",
                 "chkHideOutline (QCheckBox).toolTip: 不显示浅色的字形，难度更大",
                 "btnRestart (QPushButton).text: 重新开始",
                 "btnBack (QPushButton).text: 返回",
                 "lblDone (QLabel).text: 写对了！",
                 "btnPerStroke (QPushButton).text: 每笔详情",
                 "btnAgain (QPushButton).text: 再写一遍",
                 "btnNext (QPushButton).text: 下一个字",
                 "cbLeniency (QComboBox).item0: 宽松",
                 "cbLeniency (QComboBox).item1: 标准",
                 "cbLeniency (QComboBox).toolTip: 宽松：判得宽一些，适合刚学写字的小朋友"});
    // The link's text is compared with its markup, as the label holds it, so a change to the
    // anchor fails here even if the visible words stay the same.
    expectShown(shownTexts(windows.aboutDialog.get()), "about dialog",
                {"Form6 (AboutDialog).windowTitle: 关于",
                 "lbl2 (QLabel).text: <a href=\"#\">致谢与许可</a>",
                 "btn1 (QPushButton).text: 确定"});
    // The credits are checked through the function that builds them, and only by their heading, so
    // the entries below it can change freely.
    EXPECT_TRUE(aboutCreditsHtml().startsWith(QStringLiteral("<h3>致谢与许可</h3>")));
    // The chart is part of the main window and is looked up by object name, at any depth. Renaming
    // pnl11 makes findChild return null, so the name here must follow.
    expectShown(shownTexts(windows.mainWindow->findChild<QWidget*>("pnl11")), "pinyin chart",
                {"lbl7 (QLabel).text: 声母"});
    // Nothing of them reads in English: the search for Chinese finds them all.
    for (const QObject* window : {static_cast<const QObject*>(windows.batchExportDialog.get()),
                                  static_cast<const QObject*>(windows.fullScreenWindow.get()),
                                  static_cast<const QObject*>(windows.aboutDialog.get())})
        EXPECT_FALSE(untranslatedTexts(window).isEmpty());
}

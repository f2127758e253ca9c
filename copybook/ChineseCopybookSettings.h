// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookWords.h"
#include "pinyin/TextPinyin.h"
#include "strokes/PracticeGrid.h"

#include <QColor>

// The red of a worksheet's answers with "答案红色": strong enough to print
// clearly on any printer.
inline const QColor AnswerRed = QColor(0xD0, 0x00, 0x00);

// The look of the Chinese copybook's pages, read from tab "汉字字帖" at the
// moment of drawing. Defaults are the tab's designed defaults.
struct ChineseCopybookSettings {
    int rowsPerCharacter = 3;                       // r, "每个字"
    int tracingRows = 1;                            // t, "描红"
    QColor modelColor = QColor(0x00, 0x00, 0x00);   // model character and page number
    QColor tracingColor = QColor(0xC0, 0xC0, 0xC0); // silver
    QColor gridColor = QColor(0x80, 0x80, 0x00);    // olive
    GridStyle gridStyle = GridStyle::TianZiGe;
    GridLineStyle gridLineStyle = GridLineStyle::SolidOuterDashedInner;
    bool modelCopy = true;   // "首字范"
    bool pageNumbers = true; // "显示页码"
    bool twoSided = false;   // "双面": even pages number at the left
    // Extras a teacher may turn on; all off gives the plain pages.
    bool pinyinGrid = false; // "拼音格": a pinyin band above every row
    bool toneSandhi = false; // "一、不变调": 一 and 不 in their changed tones
    // "古诗文读音": classical readings (on), or as the text reads (off).
    ReadingRegister pinyinReading = ReadingRegister::Detect;
    bool strokeOrderLine = false; // "笔顺": the strokes in order before a block
    bool strokeNames = false;     // "笔画名称": each stroke's name under its cell of that line
    bool hollowTracing = false;   // "描红样式" "空心": tracing copies as outlines
    CopybookContent content = CopybookContent::Characters; // "内容"
    bool answerPages = false; // "答案页": a worksheet's answers after it
    // "答案红色": what an answer page fills in, in AnswerRed rather than the
    // model colour, for a teacher's key.
    bool answersInRed = false;
    // "字块不跨页": a character's block that does not fit whole at the foot of
    // a page starts the next one. Words' blocks are always kept whole.
    bool keepBlocksWhole = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// The three groups of the pinyin chart as designed: group panel, label and
// the buttons at their places inside the panel.
enum class PinyinGroup { Initials, Finals, WholeSyllables };

struct PinyinGroupDesign {
    PinyinGroup group;
    const char* panelName; // the group panel
    QSize panelSize;
    const char* labelName;
    const char* labelText; // UTF-8, translated in the context "PinyinChart"
    QPoint labelPos;
};

struct PinyinKey {
    PinyinGroup group;
    QString pinyin; // as designed, ü written v: "v", "ve", "vn"
    QPoint pos;     // top-left within the group panel

    // What the child sees: ü where the pinyin has v.
    QString caption() const;
    // The embedded sound it plays: the pinyin in capitals ("ve" plays "VE").
    QString soundName() const;
    // Object name of its button, "btn_" and the pinyin.
    QString buttonName() const;
};

inline constexpr QSize PinyinButtonSize{65, 40};
inline constexpr int PinyinButtonFontHeight = 32;
inline constexpr int PinyinLabelFontHeight = 32;

const QList<PinyinGroupDesign>& pinyinGroups();
// All 63 keys, group by group, row by row, left to right.
const QList<PinyinKey>& pinyinKeys();

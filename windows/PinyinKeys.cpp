// SPDX-License-Identifier: MIT
#include "windows/PinyinKeys.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Row {
    int top;
    QList<int> lefts;
    QStringList pinyin;
};

void addRows(QList<PinyinKey>& keys, PinyinGroup group, const QList<Row>& rows) {
    for (const Row& row : rows)
        for (qsizetype i = 0; i < row.pinyin.size(); ++i)
            keys.append({group, row.pinyin[i], QPoint(row.lefts[i], row.top)});
}

QList<PinyinKey> makeKeys() {
    const QList<int> initialLefts{113, 195, 277, 359, 442, 524, 606, 688};
    const QList<int> finalLefts{114, 196, 278, 360, 443, 525, 607, 688};
    const QList<int> wholeLefts{136, 218, 300, 382, 465, 547, 629, 711};
    QList<PinyinKey> keys;
    addRows(keys, PinyinGroup::Initials,
            {{16, initialLefts, {"b", "p", "m", "f", "d", "t", "n", "l"}},
             {72, initialLefts, {"g", "k", "h", "j", "q", "x", "zh", "ch"}},
             {129, initialLefts.first(7), {"sh", "r", "z", "c", "s", "y", "w"}}});
    addRows(keys, PinyinGroup::Finals,
            {{16, finalLefts, {"a", "o", "e", "i", "u", "v", "ai", "ei"}},
             {72, finalLefts, {"ui", "ao", "ou", "iu", "ie", "ve", "er", "an"}},
             {128, finalLefts, {"en", "in", "un", "vn", "ang", "eng", "ing", "ong"}}});
    addRows(keys, PinyinGroup::WholeSyllables,
            {{17, wholeLefts, {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi"}},
             {70, wholeLefts, {"wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"}}});
    return keys;
}

} // namespace

QString PinyinKey::caption() const {
    QString shown = pinyin;
    return shown.replace(QLatin1Char('v'), QChar(0x00FC)); // ü
}

QString PinyinKey::soundName() const {
    return pinyin.toUpper();
}

QString PinyinKey::buttonName() const {
    return QStringLiteral("btn_") + pinyin;
}

const QList<PinyinGroupDesign>& pinyinGroups() {
    static const QList<PinyinGroupDesign> groups{
        {PinyinGroup::Initials,
         "pnl11",
         {769, 186},
         "lbl7",
         QT_TRANSLATE_NOOP("PinyinChart", "声母"),
         {9, 76}},
        {PinyinGroup::Finals,
         "pnl22",
         {769, 186},
         "lbl8",
         QT_TRANSLATE_NOOP("PinyinChart", "韵母"),
         {10, 73}},
        {PinyinGroup::WholeSyllables,
         "pnl23",
         {785, 131},
         "lbl9",
         QT_TRANSLATE_NOOP("PinyinChart", "整体认读"),
         {2, 47}},
    };
    return groups;
}

const QList<PinyinKey>& pinyinKeys() {
    static const QList<PinyinKey> keys = makeKeys();
    return keys;
}

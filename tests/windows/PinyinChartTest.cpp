// SPDX-License-Identifier: MIT
#include "windows/PinyinChart.h"

#include "tests/support/ScopedSeams.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QSet>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The designed rows: group panel, row top, button lefts and the pinyin as
// designed, with what each button shows and the sound it plays.
struct Key {
    const char* pinyin;
    const char* shown;
    const char* sound;
};
struct Row {
    const char* panel;
    int top;
    QList<int> lefts;
    QList<Key> keys;
};

const QList<int> InitialLefts{113, 195, 277, 359, 442, 524, 606, 688};
const QList<int> FinalLefts{114, 196, 278, 360, 443, 525, 607, 688};
const QList<int> WholeLefts{136, 218, 300, 382, 465, 547, 629, 711};

const QList<Row> DesignedRows{
    {"pnl11",
     16,
     InitialLefts,
     {{"b", "b", "B"},
      {"p", "p", "P"},
      {"m", "m", "M"},
      {"f", "f", "F"},
      {"d", "d", "D"},
      {"t", "t", "T"},
      {"n", "n", "N"},
      {"l", "l", "L"}}},
    {"pnl11",
     72,
     InitialLefts,
     {{"g", "g", "G"},
      {"k", "k", "K"},
      {"h", "h", "H"},
      {"j", "j", "J"},
      {"q", "q", "Q"},
      {"x", "x", "X"},
      {"zh", "zh", "ZH"},
      {"ch", "ch", "CH"}}},
    {"pnl11",
     129,
     InitialLefts,
     {{"sh", "sh", "SH"},
      {"r", "r", "R"},
      {"z", "z", "Z"},
      {"c", "c", "C"},
      {"s", "s", "S"},
      {"y", "y", "Y"},
      {"w", "w", "W"}}},
    {"pnl22",
     16,
     FinalLefts,
     {{"a", "a", "A"},
      {"o", "o", "O"},
      {"e", "e", "E"},
      {"i", "i", "I"},
      {"u", "u", "U"},
      {"v", "ü", "V"},
      {"ai", "ai", "AI"},
      {"ei", "ei", "EI"}}},
    {"pnl22",
     72,
     FinalLefts,
     {{"ui", "ui", "UI"},
      {"ao", "ao", "AO"},
      {"ou", "ou", "OU"},
      {"iu", "iu", "IU"},
      {"ie", "ie", "IE"},
      {"ve", "üe", "VE"},
      {"er", "er", "ER"},
      {"an", "an", "AN"}}},
    {"pnl22",
     128,
     FinalLefts,
     {{"en", "en", "EN"},
      {"in", "in", "IN"},
      {"un", "un", "UN"},
      {"vn", "ün", "VN"},
      {"ang", "ang", "ANG"},
      {"eng", "eng", "ENG"},
      {"ing", "ing", "ING"},
      {"ong", "ong", "ONG"}}},
    {"pnl23",
     17,
     WholeLefts,
     {{"zhi", "zhi", "ZHI"},
      {"chi", "chi", "CHI"},
      {"shi", "shi", "SHI"},
      {"ri", "ri", "RI"},
      {"zi", "zi", "ZI"},
      {"ci", "ci", "CI"},
      {"si", "si", "SI"},
      {"yi", "yi", "YI"}}},
    {"pnl23",
     70,
     WholeLefts,
     {{"wu", "wu", "WU"},
      {"yu", "yu", "YU"},
      {"ye", "ye", "YE"},
      {"yue", "yue", "YUE"},
      {"yuan", "yuan", "YUAN"},
      {"yin", "yin", "YIN"},
      {"yun", "yun", "YUN"},
      {"ying", "ying", "YING"}}},
};

// The three group panels on a stand-in for the tab.
struct ChartOnTab {
    QWidget tab;
    PinyinChart chart{new QWidget(&tab), new QWidget(&tab), new QWidget(&tab)};
};

QStringList g_printed;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_printed << text;
}

} // namespace

TEST(PinyinChart, EveryButtonStandsAsDesignedShowsItsPinyinAndPlaysItsOwnSound) {
    ScopedSeams seams;
    ChartOnTab chart;
    QSet<QString> sounds;
    int buttons = 0;
    for (const Row& row : DesignedRows) {
        QWidget* panel = chart.tab.findChild<QWidget*>(QLatin1String(row.panel));
        ASSERT_NE(panel, nullptr) << row.panel;
        for (qsizetype i = 0; i < row.keys.size(); ++i) {
            const Key& key = row.keys[i];
            SCOPED_TRACE(key.pinyin);
            auto* button = panel->findChild<QPushButton*>(QStringLiteral("btn_") + key.pinyin);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->parentWidget(), panel);
            EXPECT_EQ(button->geometry(), QRect(row.lefts[i], row.top, 65, 40));
            EXPECT_EQ(button->text(), QString::fromUtf8(key.shown));
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_FALSE(seams.sound.played.isEmpty());
            EXPECT_EQ(seams.sound.played.last(), QLatin1String(key.sound));
            sounds.insert(seams.sound.played.last());
            ++buttons;
        }
    }
    EXPECT_EQ(buttons, 63);
    EXPECT_EQ(chart.chart.buttons().size(), 63);
    EXPECT_EQ(sounds.size(), 63) << "two buttons share a sound";
    EXPECT_EQ(seams.sound.played.size(), 63) << "one click, one sound";
}

TEST(PinyinChart, GroupPanelsAndLabelsHaveTheirDesignedPlacesAndFonts) {
    ChartOnTab chart;
    struct Group {
        const char* panel;
        QSize size;
        const char* label;
        const char* text;
        QPoint pos;
    };
    for (const Group& group : {Group{"pnl11", {769, 186}, "lbl7", "声母", {9, 76}},
                               Group{"pnl22", {769, 186}, "lbl8", "韵母", {10, 73}},
                               Group{"pnl23", {785, 131}, "lbl9", "整体认读", {2, 47}}}) {
        SCOPED_TRACE(group.label);
        auto* panel = chart.tab.findChild<QWidget*>(QLatin1String(group.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->size(), group.size);
        auto* label = panel->findChild<QLabel*>(QLatin1String(group.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(group.text));
        EXPECT_EQ(label->pos(), group.pos);
        EXPECT_EQ(label->font().pixelSize(), 32);
        EXPECT_EQ(label->font().families().value(0), QStringLiteral("黑体"));
    }
    for (QPushButton* button : chart.chart.buttons())
        EXPECT_EQ(button->font().families().value(0), QStringLiteral("PinYinok"));
}

TEST(PinyinChart, WithoutAnAudioOutputAClickReturnsAtOnceStaysSilentAndPrintsNothing) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/momiao-no-sound-server");
    // Qt reports the missing server once, when audio is first asked for.
    ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull());
    ChartOnTab chart;
    auto* button = chart.tab.findChild<QPushButton*>(QStringLiteral("btn_yuan"));
    ASSERT_NE(button, nullptr);

    g_printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QElapsedTimer clock;
    clock.start();
    for (int click = 0; click < 5; ++click)
        QTest::mouseClick(button, Qt::LeftButton);
    const qint64 elapsed = clock.elapsed();
    QTest::qWait(100);
    qInstallMessageHandler(previous);

    EXPECT_LT(elapsed, 1000) << "waited for a sound of a second or more";
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QAudioSink*>().isEmpty());
    EXPECT_TRUE(g_printed.isEmpty()) << g_printed.join('\n').toStdString();
}

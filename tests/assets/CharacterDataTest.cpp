// SPDX-License-Identifier: MIT
#include "assets/CharacterData.h"

#include "assets/AssetError.h"
#include "assets/TextCharacters.h"
#include "pinyin/PinyinSyllable.h"
#include "strokes/GlyphModel.h"
#include "tests/support/StrokeAssets.h"

#include <QRectF>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct PinyinCase {
    const char16_t* ch;
    const char* pinyin;
};

// 长 and 地 are overridden: Unihan's customary readings are zhǎng and the particle de. The
// second row were Unihan readings that 通用规范汉字字典 does not list (迹 jī, 甚 shén, 子 zi).
constexpr PinyinCase kPinyin[] = {
    {u"永", "yǒng"}, {u"地", "dì"},   {u"长", "cháng"}, {u"的", "de"},   {u"绿", "lǜ"},
    {u"一", "yī"},   {u"行", "xíng"}, {u"迹", "jì"},    {u"绩", "jì"},   {u"框", "kuàng"},
    {u"驯", "xùn"},  {u"甚", "shèn"}, {u"罗", "luó"},   {u"卓", "zhuó"}, {u"脊", "jǐ"},
    {u"颇", "pō"},   {u"子", "zǐ"},   {u"著", "zhù"},   {u"啰", "luō"},  {u"瞭", "liào"}};

} // namespace

TEST(CharacterData, PinyinIsTheReadingChildrenLearnFirst) {
    for (const PinyinCase& c : kPinyin)
        EXPECT_EQ(pinyinOf(c.ch[0]), QString::fromUtf8(c.pinyin)) << QString(c.ch[0]).toStdString();
    EXPECT_TRUE(pinyinOf(U'A').isEmpty());
}

TEST(CharacterData, ReadingsListTheDefaultFirstThenTheOthers) {
    EXPECT_EQ(readingsOf(U'长'), (QStringList{u"cháng"_qs, u"zhǎng"_qs}));
    EXPECT_EQ(readingsOf(U'行'), (QStringList{u"xíng"_qs, u"háng"_qs, u"héng"_qs}));
    EXPECT_TRUE(readingsOf(U'𠮷').isEmpty());
    EXPECT_TRUE(readingsOf(U'A').isEmpty());
}

TEST(CharacterData, EveryCharacterHasPinyinAndOneMedianPerStroke) {
    const SharedState& state = loadedStrokeAssets();
    for (const QString& ch : splitCharacters(state.SupportedChars->text())) {
        const char32_t code = singleCodePoint(ch);
        // Whether each reading is a standard one tools/check_assets proves against Unihan.
        const QStringList readings = readingsOf(code);
        ASSERT_FALSE(readings.isEmpty()) << ch.toStdString();
        EXPECT_EQ(pinyinOf(code), readings.front());
        for (const QString& reading : readings)
            ASSERT_EQ(normalizedSyllable(reading), reading) << ch.toStdString();
        ASSERT_EQ(QSet<QString>(readings.begin(), readings.end()).size(), readings.size());
        const QPainterPath glyph =
            glyphOutline(*state.PrivateFonts, state.StrokeFontFamily, ch, 1024);
        const QList<QPolygonF> medians = strokeMediansOf(code);
        ASSERT_EQ(medians.size(), subpathCount(glyph)) << ch.toStdString();
        for (const QPolygonF& median : medians)
            ASSERT_GE(median.size(), 2) << ch.toStdString();
    }
}

TEST(CharacterData, MediansRunInsideTheirStrokesInFontUnits) {
    // 永's first stroke is the dot at the top, its second the long vertical hook.
    const SharedState& state = loadedStrokeAssets();
    const QPainterPath glyph =
        glyphOutline(*state.PrivateFonts, state.StrokeFontFamily, u"永"_qs, 1024);
    const QList<QPainterPath> strokes = strokeSubpaths(glyph);
    const QList<QPolygonF> medians = strokeMediansOf(u'永');
    ASSERT_EQ(medians.size(), 5);
    const qreal ascent = 900; // the line box's top lies the ascent above the baseline
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        int inside = 0;
        for (const QPointF& p : medians[s])
            inside += strokes[s].contains(QPointF(p.x(), ascent - p.y())) ? 1 : 0;
        EXPECT_GE(inside, medians[s].size() * 3 / 4) << "stroke " << s;
    }
    EXPECT_GT(medians[0].front().y(), medians[1].back().y()); // the dot is above the hook's end
    EXPECT_GT(medians[1].front().y(), medians[1].back().y()); // drawn downwards
}

TEST(CharacterData, RadicalStrokesNameOurWritingOrder) {
    const struct {
        char16_t ch;
        QList<int> strokes;
    } cases[] = {
        {u'好', {0, 1, 2}},
        {u'河', {0, 1, 2}},
        {u'想', {9, 10, 11, 12}},
        // Reordered from the source's 彳亍吾 to 彳吾亍, so 行's strokes move with it.
        {u'衙', {0, 1, 2, 10, 11, 12}},
        {u'长', {}},
        // Beyond GB 2312: 虒's 虍 without the foot; named by hand where the
        // stroke data names none.
        {u'虒', {2, 3, 4, 5, 6, 7}},
        {u'劄', {12, 13}},
        {u'釐', {11, 12, 13, 14, 15, 16, 17}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(radicalStrokesOf(c.ch), c.strokes) << QString(QChar(c.ch)).toStdString();
}

TEST(CharacterData, DamagedTablesAreRefused) {
    const QString what = QStringLiteral("表");
    EXPECT_THROW(parseCharacterLines("永|yǒng", what), AssetError); // unterminated
    EXPECT_THROW(parseCharacterLines("永yǒng\n", what), AssetError);
    EXPECT_THROW(parseCharacterLines("A|a\n", what), AssetError);
    // A character beyond the Basic Multilingual Plane is one key.
    EXPECT_EQ(parseCharacterLines("\xf0\xa0\x80\x80|qiū\n", what).value(U'\U00020000'), u"qiū"_qs);
    EXPECT_EQ(
        parseStrokeMedians(QByteArray::fromHex("00"), QString::fromUcs4(U"\U00020000")).keys(),
        QList<char32_t>{U'\U00020000'});
    EXPECT_THROW(parseStrokeIndices(QStringLiteral("2,1"), what), AssetError);
    EXPECT_THROW(parseStrokeIndices(QStringLiteral("0,x"), what), AssetError);
    const QByteArray oneStroke = QByteArray::fromHex("0102"
                                                     "01000200"
                                                     "03000400");
    EXPECT_EQ(parseStrokeMedians(oneStroke, u"永"_qs).value(u'永'),
              (QList<QPolygonF>{QPolygonF({QPointF(1, 2), QPointF(3, 4)})}));
    EXPECT_THROW(parseStrokeMedians(oneStroke.chopped(1), u"永"_qs), AssetError);
    EXPECT_THROW(parseStrokeMedians(oneStroke + '\0', u"永"_qs), AssetError);
}

TEST(CharacterData, EveryStrokeOfEverySupportedCharacterHasAStandardName) {
    // The names of the standard's basic and fold strokes.
    const QSet<QString> standard = {
        u"横"_qs,         u"提"_qs,       u"竖"_qs,       u"撇"_qs,     u"点"_qs,
        u"捺"_qs,         u"横折"_qs,     u"横撇"_qs,     u"横钩"_qs,   u"横折钩"_qs,
        u"横折提"_qs,     u"横折折"_qs,   u"横折弯"_qs,   u"横斜钩"_qs, u"横折弯钩"_qs,
        u"横撇弯钩"_qs,   u"横折折撇"_qs, u"横折折折"_qs, u"竖折"_qs,   u"竖提"_qs,
        u"竖钩"_qs,       u"竖弯"_qs,     u"竖弯钩"_qs,   u"竖折撇"_qs, u"竖折折"_qs,
        u"撇折"_qs,       u"撇点"_qs,     u"弯钩"_qs,     u"斜钩"_qs,   u"卧钩"_qs,
        u"横折折折钩"_qs, u"竖折折钩"_qs};
    const SharedState& state = loadedStrokeAssets();
    QSet<QString> used;
    for (const QString& ch : splitCharacters(state.SupportedChars->text())) {
        const QStringList names = strokeNamesOf(singleCodePoint(ch));
        ASSERT_EQ(names.size(), strokeMediansOf(singleCodePoint(ch)).size()) << ch.toStdString();
        for (const QString& name : names) {
            ASSERT_TRUE(standard.contains(name)) << ch.toStdString() << " " << name.toStdString();
            used.insert(name);
        }
    }
    EXPECT_GE(used.size(), 30); // the table is no run of a few coarse names
    EXPECT_TRUE(strokeNamesOf(U'A').isEmpty());
}

namespace {

struct NamedStrokes {
    char16_t ch;
    const char* names;
};

void expectStrokeNames(std::initializer_list<NamedStrokes> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(strokeNamesOf(c.ch).join(u' '), QString::fromUtf8(c.names))
            << QString(QChar(c.ch)).toStdString();
}

} // namespace

TEST(CharacterData, CompoundStrokesHaveTheirStandardNames) {
    // At least one character for every name of the standard, and the names cnchar-order's
    // letters leave open (横撇 or 横钩, 横折折 or 横折弯, 竖折折 or 竖折撇, 斜钩 or 卧钩,
    // 竖折 or 竖弯, 横折弯钩 or 横斜钩) as the standard settles them.
    expectStrokeNames({
        {u'永', "点 横折钩 横撇 撇 捺"},
        {u'乃', "横折折折钩 撇"},
        {u'凸', "竖 横 竖 横折折折 横"},
        {u'凹', "竖 横折折 竖 横折 横"},
        {u'乙', "横折弯钩"},
        {u'飞', "横斜钩 撇 点"},
        {u'风', "撇 横斜钩 撇 点"},
        {u'我', "撇 横 竖钩 提 斜钩 撇 点"},
        {u'九', "撇 横折弯钩"},
        {u'马', "横折 竖折折钩 提"},
        {u'心', "点 卧钩 点 点"},
        {u'女', "撇点 撇 横"},
        {u'之', "点 横撇 捺"},
        {u'山', "竖 竖折 竖"},
        {u'了', "横撇 竖钩"},
        {u'队', "横撇弯钩 竖 撇 捺"},
        {u'讠', "点 横折提"},
        {u'及', "撇 横折折撇 捺"},
        {u'殳', "撇 横折弯 横撇 捺"},
        {u'专', "横 横 竖折撇 点"},
        {u'鼎', "竖 横折 横 横 横 竖折折 横 撇 竖 横 竖 横折"},
        {u'西', "横 竖 横折 撇 竖弯 横"},
        {u'长', "撇 横 竖提 捺"},
        {u'儿', "撇 竖弯钩"},
        {u'云', "横 横 撇折 点"},
        {u'欠', "撇 横钩 撇 捺"},
        {u'犭', "撇 弯钩 撇"},
        // the families: every character names its component as the component is named alone
        {u'般', "撇 撇 横折钩 点 提 点 撇 横折弯 横撇 捺"},
        {u'投', "横 竖钩 提 撇 横折弯 横撇 捺"},
        {u'转', "横 撇折 竖 提 横 横 竖折撇 点"},
        {u'执', "横 竖钩 提 撇 横折弯钩 点"},
        {u'轨', "横 撇折 竖 提 撇 横折弯钩"},
        {u'帆', "竖 横折钩 竖 撇 横折弯钩 点"},
        {u'航', "撇 撇 横折钩 点 提 点 点 横 撇 横折弯钩"},
        {u'岖', "竖 竖折 竖 横 撇 点 竖折"},
        {u'驷', "横折 竖折折钩 提 竖 横折 撇 竖弯 横"},
        {u'酒', "点 点 提 横 竖 横折 撇 竖弯 横 横"},
        {u'锇', "撇 横 横 横 竖提 撇 横 竖钩 提 斜钩 撇 点"},
        {u'聪', "横 竖 竖 横 横 提 点 撇 竖 横折 横 点 卧钩 点 点"},
        {u'饭', "撇 横钩 竖提 撇 撇 横撇 捺"},
        {u'好', "撇点 撇 提 横撇 竖钩 横"},
    });
}

TEST(CharacterData, ComponentsWrittenAloneHaveTheirStandardNames) {
    // The radicals a teacher drills first, each a character of its own.
    expectStrokeNames({
        {u'冖', "点 横钩"},
        {u'宀', "点 点 横钩"},
        {u'忄', "点 点 竖"},
        {u'灬', "点 点 点 点"},
        {u'辶', "点 横折折撇 捺"},
        {u'廴', "横折折撇 捺"},
        {u'阝', "横撇弯钩 竖"},
        {u'犭', "撇 弯钩 撇"},
        {u'饣', "撇 横钩 竖提"},
        {u'衤', "点 横撇 竖 撇 点"},
        {u'礻', "点 横撇 竖 点"},
        {u'疒', "点 横 撇 点 提"},
        {u'纟', "撇折 撇折 提"},
        {u'钅', "撇 横 横 横 竖提"},
        {u'氵', "点 点 提"},
        {u'扌', "横 竖钩 提"},
        {u'亻', "撇 竖"},
        {u'彳', "撇 撇 竖"},
        {u'冫', "点 提"},
        {u'刂', "竖 竖钩"},
        {u'卩', "横折钩 竖"},
        {u'凵', "竖折 竖"},
        {u'厶', "撇折 点"},
        {u'攵', "撇 横 撇 捺"},
        {u'几', "撇 横折弯钩"},
        {u'戈', "横 斜钩 撇 点"},
        {u'四', "竖 横折 撇 竖弯 横"},
    });
}

TEST(CharacterData, DamagedStrokeNameTablesAreRefused) {
    const QString what = QStringLiteral("表");
    EXPECT_EQ(parseStrokeNames("永|点 横折钩\n𠮷|竖\n", what).value(U'𠮷'), QStringList{u"竖"_qs});
    EXPECT_THROW(parseStrokeNames("永|点", what), AssetError);       // unterminated
    EXPECT_THROW(parseStrokeNames("永|\n", what), AssetError);       // no names
    EXPECT_THROW(parseStrokeNames("永点\n", what), AssetError);      // no bar
    EXPECT_THROW(parseStrokeNames("永|点  撇\n", what), AssetError); // an empty name
}

// The characters a child learns first, in the order of 通用规范汉字表's level 1.
TEST(LearningOrder, IsTheFirstLevelOfTheStandardTableInItsOrder) {
    const QList<char32_t>& order = learningOrder();
    ASSERT_EQ(order.size(), 3500);
    EXPECT_EQ(QString::fromUcs4(order.constData(), 10), QStringLiteral("一乙二十丁厂七卜八人"));
    EXPECT_EQ(order.last(), U'矗');
    const qsizetype yong = order.indexOf(U'永');
    ASSERT_GE(yong, 0);
    EXPECT_EQ(order[yong + 1], U'司'); // not 氽, the next code point
    EXPECT_FALSE(order.contains(U'氽'));
    EXPECT_EQ(QSet<char32_t>(order.begin(), order.end()).size(), 3500);
}

TEST(LearningOrder, AFaultyTableIsRefused) {
    EXPECT_EQ(parseCharacterRow("一乙\n", QStringLiteral("t")), (QList<char32_t>{U'一', U'乙'}));
    for (const QByteArrayView bad :
         {QByteArrayView("一乙"), QByteArrayView("一A\n"), QByteArrayView("一\n乙\n")})
        EXPECT_THROW(parseCharacterRow(bad, QStringLiteral("t")), AssetError) << bad.data();
}

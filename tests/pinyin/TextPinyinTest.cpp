// SPDX-License-Identifier: MIT
#include "pinyin/TextPinyin.h"

#include <gtest/gtest.h>

namespace {

struct InContext {
    const char* text;
    const char* plain;  // "一、不变调" off
    const char* sandhi; // on; nullptr: the same as off
};

// Word pairs where one character reads differently, the particles, neutral
// tones, numbers and the tone changes of 一 and 不.
constexpr InContext kCases[] = {
    {"长大", "zhǎng dà", nullptr},
    {"长江", "cháng jiāng", nullptr},
    {"银行", "yín háng", nullptr},
    {"行走", "xíng zǒu", nullptr},
    {"音乐", "yīn yuè", nullptr},
    {"快乐", "kuài lè", nullptr},
    {"还有", "hái yǒu", nullptr},
    {"还书", "huán shū", nullptr},
    {"了解", "liǎo jiě", nullptr},
    {"好了", "hǎo le", nullptr},
    {"重要", "zhòng yào", nullptr},
    {"重新", "chóng xīn", nullptr},
    {"首都", "shǒu dū", nullptr},
    {"都是", "dōu shì", nullptr},
    {"会计", "kuài jì", nullptr},
    {"开会", "kāi huì", nullptr},
    {"朝阳", "zhāo yáng", nullptr},
    {"朝代", "cháo dài", nullptr},
    {"的确", "dí què", nullptr},
    {"我的", "wǒ de", nullptr},
    {"地上", "dì shàng", nullptr},
    {"慢慢地", "màn màn de", nullptr},
    {"得到", "dé dào", nullptr},
    {"跑得快", "pǎo de kuài", nullptr},
    {"教书", "jiāo shū", nullptr},
    {"教室", "jiào shì", nullptr},
    {"妈妈", "mā ma", nullptr},
    {"朋友", "péng you", nullptr},
    {"桌子", "zhuō zi", nullptr},
    {"孔子", "kǒng zǐ", nullptr},
    // Characters of the general standard table beyond GB 2312.
    {"啰唆", "luō suo", nullptr},
    {"瞭望", "liào wàng", nullptr},
    {"长大以后我要去银行学音乐", "zhǎng dà yǐ hòu wǒ yào qù yín háng xué yīn yuè", nullptr},
    {"一年级", "yī nián jí", nullptr},
    {"第一", "dì yī", nullptr},
    {"他得了第一", "tā dé le dì yī", nullptr},
    {"二零二六年一月一日", "èr líng èr liù nián yī yuè yī rì", nullptr},
    {"十一", "shí yī", nullptr},
    {"统一", "tǒng yī", nullptr},
    {"一个", "yī gè", "yí gè"},
    {"一天", "yī tiān", "yì tiān"},
    {"一百", "yī bǎi", "yì bǎi"},
    {"不是", "bù shì", "bú shì"},
    {"不好", "bù hǎo", nullptr},
    {"看一看", "kàn yī kàn", "kàn yi kàn"},
    {"是不是", "shì bù shì", "shì bu shì"},
    {"一模一样", "yī mú yī yàng", "yì mú yí yàng"},
    // Text between characters parts words: 长 and 大 no longer make one.
    {"长，大", "cháng dà", nullptr},
    // A forced reading wins in every bracket form and keeps its place out of the words.
    {"长(zhǎng)江", "zhǎng jiāng", nullptr},
    {"长（zhǎng）江", "zhǎng jiāng", nullptr},
    {"银行(xing2)", "yín xíng", nullptr},
    {"一(yi1)个", "yī gè", "yī gè"},
};

QString joinedPinyin(const char* text, bool sandhi) {
    return pinyinOfText(QString::fromUtf8(text), {sandhi}).join(u' ');
}

} // namespace

TEST(TextPinyin, EachCharacterReadsAsItsPlaceInTheTextWants) {
    for (const InContext& c : kCases) {
        EXPECT_EQ(joinedPinyin(c.text, false), QString::fromUtf8(c.plain)) << c.text;
        EXPECT_EQ(joinedPinyin(c.text, true), QString::fromUtf8(c.sandhi ? c.sandhi : c.plain))
            << c.text << " with 一、不变调";
    }
}

TEST(TextPinyin, ACharacterWithoutDataHasNoReadingAndKeepsItsPlace) {
    // 𠮷 is outside the tables; the readings stay aligned with the characters.
    EXPECT_EQ(pinyinOfText(u"𠮷大"_qs), (QStringList{QString(), u"dà"_qs}));
    EXPECT_TRUE(pinyinOfText(u"abc，。"_qs).isEmpty());
}

namespace {

struct InRegister {
    const char* text;
    const char* modern;    // today's readings, "一、不变调" on
    const char* classical; // classical readings; nullptr: the same as modern
};

// The senses a text decides, read as today's Chinese and as 古诗文: each
// classical reading beside the modern one of the same characters.
constexpr InRegister kRegisterCases[] = {
    {"独在异乡为异客", "dú zài yì xiāng wèi yì kè", "dú zài yì xiāng wéi yì kè"},
    {"为有暗香来", "wèi yǒu àn xiāng lái", nullptr},
    {"明月何时照我还", "míng yuè hé shí zhào wǒ hái", "míng yuè hé shí zhào wǒ huán"},
    {"朝辞白帝彩云间", "cháo cí bái dì cǎi yún jiān", "zhāo cí bái dì cǎi yún jiān"},
    {"几重", "jǐ chóng", nullptr},
    {"轻舟已过万重山", "qīng zhōu yǐ guò wàn chóng shān", nullptr},
    {"应怜屐齿印苍苔", "yìng lián jī chǐ yìn cāng tái", "yīng lián jī chǐ yìn cāng tái"},
    {"塞下曲", "sài xià qǔ", nullptr},
    {"塞", "sāi", "sài"},
    {"北斗", "běi dǒu", nullptr},
    {"斗酒", "dòu jiǔ", "dǒu jiǔ"},
    {"不教胡马度阴山", "bú jiào hú mǎ dù yīn shān", "bù jiāo hú mǎ dù yīn shān"},
    {"曲径通幽处", "qū jìng tōng yōu chù", nullptr},
    {"一曲新词酒一杯", "yì qǔ xīn cí jiǔ yì bēi", nullptr},
    {"城阙", "chéng què", nullptr},
    {"安得广厦千万间", "ān de guǎng shà qiān wàn jiān", "ān dé guǎng shà qiān wàn jiān"},
    {"少小离家老大回", "shǎo xiǎo lí jiā lǎo dà huí", "shào xiǎo lí jiā lǎo dà huí"},
    {"一骑红尘妃子笑", "yì qí hóng chén fēi zi xiào", "yí jì hóng chén fēi zǐ xiào"},
    {"骑马", "qí mǎ", nullptr},
    {"没石棱中", "méi shí léng zhōng", "mò shí léng zhōng"},
    {"乡音无改鬓毛衰", "xiāng yīn wú gǎi bìn máo shuāi", "xiāng yīn wú gǎi bìn máo cuī"},
    {"游子", "yóu zǐ", nullptr},
    {"一行白鹭上青天", "yì háng bái lù shàng qīng tiān", nullptr},
    // The readings children meet, decided by the word and its neighbours.
    {"长高了", "zhǎng gāo le", nullptr},
    {"一行字", "yì háng zì", nullptr},
    {"一行人", "yì xíng rén", nullptr},
    {"数一数", "shǔ yi shǔ", nullptr},
    {"量一量", "liáng yi liáng", nullptr},
    {"转了转", "zhuàn le zhuàn", nullptr},
    {"种树", "zhòng shù", nullptr},
    {"种子", "zhǒng zi", "zhǒng zǐ"},
    {"转圈", "zhuàn quān", nullptr},
    {"有空", "yǒu kòng", nullptr},
    {"打中了", "dǎ zhòng le", nullptr},
    {"我得走了", "wǒ děi zǒu le", "wǒ dé zǒu le"},
    {"流血了", "liú xiě le", nullptr},
    {"划破了", "huá pò le", nullptr},
    {"和面", "huó miàn", nullptr},
    {"盛饭", "chéng fàn", nullptr},
    {"系鞋带", "jì xié dài", nullptr},
    {"把书落在家里了", "bǎ shū là zài jiā lǐ le", nullptr},
    {"磨面", "mò miàn", nullptr},
    {"调动", "diào dòng", nullptr},
    {"涨红了脸", "zhàng hóng le liǎn", nullptr},
    {"着急地", "zháo jí de", nullptr},
    {"在地上", "zài dì shàng", nullptr},
    {"文件夹", "wén jiàn jiā", nullptr},
    {"咳嗽", "ké sou", "ké sòu"},
    // 学生 neutral alone, 生 shēng in a school's students; 大学 + 生活.
    {"学生", "xué sheng", "xué shēng"},
    {"我是小学生", "wǒ shì xiǎo xué shēng", nullptr},
    {"大学生活", "dà xué shēng huó", nullptr},
    // Words that keep the reading a default alone no longer gives.
    {"夹袄", "jiá ǎo", nullptr},
    {"癞蛤蟆", "lài há ma", "lài há má"},
    {"倒映", "dào yìng", nullptr},
    // 一 ending a word keeps yī before any syllable, the neutral ones too.
    {"唯一的", "wéi yī de", nullptr},
    {"统一了", "tǒng yī le", nullptr},
    {"万一", "wàn yī", nullptr},
    {"第一个", "dì yī gè", nullptr},
    {"一个", "yí gè", nullptr},
    // 一 alone before a particle is the number itself.
    {"万里挑一的人才", "wàn lǐ tiāo yī de rén cái", nullptr},
    {"就剩一了", "jiù shèng yī le", nullptr},
    // Verse has no neutral tones.
    {"葡萄美酒夜光杯", "pú tao měi jiǔ yè guāng bēi", "pú táo měi jiǔ yè guāng bēi"},
    {"临行密密缝", "lín xíng mì mì fèng", "lín xíng mì mì féng"},
    // 儿化: the r joins the syllable before 儿, which reads nothing of its own.
    {"一会儿", "yí huìr", nullptr},
    {"一点儿", "yì diǎnr", nullptr},
    {"玩儿", "wánr", nullptr},
    {"小孩儿", "xiǎo háir", nullptr},
    // The tab's own sample text, as the song's score prints it.
    {"小船儿推开波浪", "xiǎo chuánr tuī kāi bō làng", nullptr},
    {"儿子", "ér zi", "ér zǐ"},
    // A 儿 that begins a word with the next character is no 儿化 suffix.
    {"这儿童乐园", "zhè ér tóng lè yuán", nullptr},
    {"事儿子", "shì ér zi", "shì ér zǐ"},
    {"这儿有花", "zhèr yǒu huā", nullptr},
    // One long word beats two short ones sharing a character: 爱 好玩儿, not 爱好 玩儿.
    {"小朋友都爱好玩儿的游戏", "xiǎo péng you dōu ài hǎo wánr de yóu xì",
     "xiǎo péng yǒu dōu ài hǎo wánr de yóu xì"},
    // Particles stay particles when doubled phrases follow each other.
    {"好啦好啦", "hǎo la hǎo la", nullptr},
    {"好吧好吧", "hǎo ba hǎo ba", nullptr},
    {"女儿", "nǚ ér", nullptr},
};

QString readingsIn(const char* text, ReadingRegister reading) {
    QStringList syllables = pinyinOfText(QString::fromUtf8(text), {true, reading});
    syllables.removeAll(QString()); // the 儿 of 儿化
    return syllables.join(u' ');
}

} // namespace

TEST(TextPinyin, ModernAndClassicalReadings) {
    for (const InRegister& c : kRegisterCases) {
        EXPECT_EQ(readingsIn(c.text, ReadingRegister::Modern).toStdString(), c.modern) << c.text;
        EXPECT_EQ(readingsIn(c.text, ReadingRegister::Classical).toStdString(),
                  c.classical ? c.classical : c.modern)
            << c.text << " as 古诗文";
    }
}

TEST(TextPinyin, AnErhuaSuffixKeepsItsPlaceWithoutASyllable) {
    EXPECT_EQ(pinyinOfText(u"一会儿"_qs), (QStringList{u"yī"_qs, u"huìr"_qs, QString()}));
    // A reading forced on 儿 makes it a syllable of its own again.
    EXPECT_EQ(pinyinOfText(u"一会儿(ér)"_qs), (QStringList{u"yī"_qs, u"huì"_qs, u"ér"_qs}));
}

TEST(TextPinyin, APoemIsDetectedAsClassicalAndAChildsSentenceIsNot) {
    const PinyinOptions detect{true, ReadingRegister::Detect};
    // 静夜思: 疑是 … 思 as the poem reads; 还 in a poem and in a sentence.
    EXPECT_EQ(pinyinOfText(u"春风又绿江南岸，明月何时照我还。"_qs, detect).last(), u"huán"_qs);
    EXPECT_EQ(pinyinOfText(u"我还要一个苹果。"_qs, detect)[1], u"hái"_qs);
    // A poem line by line is verse as a whole; a poem above a story is read line by line.
    EXPECT_EQ(pinyinOfText(u"春风又绿江南岸\n明月何时照我还"_qs, detect).last(), u"huán"_qs);
    const QStringList mixed = pinyinOfText(
        u"春风又绿江南岸，明月何时照我还。\n我还要吃一个苹果，妈妈说我们明天再去买。"_qs, detect);
    EXPECT_EQ(mixed[13], u"huán"_qs);
    EXPECT_EQ(mixed[15], u"hái"_qs);
    // Most clauses of five or seven, but the story's line reads as today's Chinese.
    const QStringList story = pinyinOfText(
        u"床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n我们一块儿玩儿，一点儿也不累。"_qs,
        detect);
    EXPECT_EQ(story[21], u"men"_qs);
    // Asked for today's readings, the poem keeps them.
    EXPECT_EQ(pinyinOfText(u"春风又绿江南岸，明月何时照我还。"_qs, {true, ReadingRegister::Modern})
                  .last(),
              u"hái"_qs);
}

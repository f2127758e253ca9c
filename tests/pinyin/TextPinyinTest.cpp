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

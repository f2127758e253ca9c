// SPDX-License-Identifier: MIT
#include "pinyin/ClassicalText.h"

#include <gtest/gtest.h>

namespace {

struct Detection {
    const char* text;
    bool classical;
};

constexpr Detection kTexts[] = {
    {"静夜思 李白 床前明月光，疑是地上霜。举头望明月，低头思故乡。", true},
    {"白日依山尽，黄河入海流。欲穷千里目，更上一层楼。", true},
    {"朝辞白帝彩云间，千里江陵一日还。", true},
    {"学而时习之，不亦说乎？有朋自远方来，不亦乐乎？", true},
    {"小鸟在树上唱歌，小朋友们在草地上做游戏。", false},
    {"妈妈说：我们一会儿去公园玩儿吧。", false},
    {"群儿戏于庭，一儿登瓮，足跌没水中，众皆弃去，光持石击瓮破之，水迸，儿得活。", true},
    // 于, 其 and 而 in today's words are no sign of 文言.
    {"这座城市位于河的北面，其中有一座公园，而且很大。", false},
    // Five-character clauses alone do not make verse when today's particles are many.
    {"我的好朋友，他的小花猫，你的大书包呢？", false},
    // A child's sentences of five are no verse.
    {"小鸟在唱歌，小鱼在游泳。", false},
    {"春天来了，花儿开了。", false},
    // One line of five is not enough.
    {"白日依山尽", false},
    // 之 in 之一, 之间 is today's Chinese.
    {"这是其中之一，在两座山之间。", false},
    {"", false},
};

} // namespace

TEST(ClassicalText, VerseAndProseReadAsClassicalTodaysTextDoesNot) {
    for (const Detection& t : kTexts)
        EXPECT_EQ(readsAsClassical(readReadingText(QString::fromUtf8(t.text)).characters),
                  t.classical)
            << t.text;
}

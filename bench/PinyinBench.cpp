// SPDX-License-Identifier: MIT
// Reading running text: the converter over 1 MB of Chinese (UTF-8), and what
// the first conversion after start-up costs, the two tables it loads included.
#include "assets/CharacterData.h"
#include "assets/Resources.h"
#include "pinyin/TextPinyin.h"
#include "pinyin/WordDictionary.h"

#include <benchmark/benchmark.h>

namespace {

QString repeatedToOneMegabyte(const QString& paragraph) {
    QString text;
    while (text.toUtf8().size() < 1'000'000)
        text += paragraph.repeated(200);
    return text;
}

// A school text with numbers, particles, polyphones and 儿化, repeated to 1 MB.
QString oneMegabyteOfText() {
    const QString paragraph =
        QStringLiteral("长大以后我要去银行工作，还要学音乐。妈妈说：“你慢慢地走，别着急。”"
                       "我们一年级有一个班长，他跑得快，长得高，每天都是第一个到学校的。"
                       "春天来了，小草从地下探出头来，朋友们在公园里唱歌、跳舞，快乐极了。"
                       "重要的东西不是钱，而是知识和朋友。他说了一遍又一遍，我终于明白了。"
                       "我们玩了一会儿，数一数树上有几只鸟，小孩儿都笑了。\n");
    return repeatedToOneMegabyte(paragraph);
}

// Poems, each line of the text in its own context as momiao-info reads it,
// so each is detected as verse and read in its classical readings.
QStringList oneMegabyteOfVerse() {
    const QString poem =
        QStringLiteral("朝辞白帝彩云间，千里江陵一日还。两岸猿声啼不住，轻舟已过万重山。\n"
                       "少小离家老大回，乡音无改鬓毛衰。儿童相见不相识，笑问客从何处来。\n"
                       "秦时明月汉时关，万里长征人未还。但使龙城飞将在，不教胡马度阴山。\n");
    return repeatedToOneMegabyte(poem).split(u'\n', Qt::SkipEmptyParts);
}

void BM_ConvertOneMegabyte(benchmark::State& state) {
    const QString text = oneMegabyteOfText();
    pinyinOfText(u"长大"); // the tables are loaded once per run; see BM_FirstConversion
    for (auto _ : state)
        benchmark::DoNotOptimize(pinyinOfText(text, {true}));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ConvertOneMegabyte)->Unit(benchmark::kMillisecond);

void BM_ConvertOneMegabyteOfVerse(benchmark::State& state) {
    const QStringList lines = oneMegabyteOfVerse();
    pinyinOfText(u"长大");
    for (auto _ : state)
        for (const QString& line : lines)
            benchmark::DoNotOptimize(pinyinOfText(line, {true}));
    state.SetBytesProcessed(state.iterations() * lines.join(u'\n').toUtf8().size());
}
BENCHMARK(BM_ConvertOneMegabyteOfVerse)->Unit(benchmark::kMillisecond);

// The first conversion loads the tables; the static ones load once per
// process, so this builds them afresh as the first use does and converts a line.
void BM_FirstConversion(benchmark::State& state) {
    for (auto _ : state) {
        const WordDictionary words(readResource(QStringLiteral("pywords")),
                                   QStringLiteral("pywords"));
        const WordDictionary classical(readResource(QStringLiteral("pyclassical")),
                                       QStringLiteral("pyclassical"));
        const QHash<char32_t, QString> readings = parseCharacterLines(
            readResource(QStringLiteral("readings")), QStringLiteral("readings"));
        benchmark::DoNotOptimize(words.size() + classical.size() + readings.size());
        benchmark::DoNotOptimize(pinyinOfText(u"长大以后我要去银行学音乐"));
    }
}
BENCHMARK(BM_FirstConversion)->Unit(benchmark::kMillisecond);

} // namespace

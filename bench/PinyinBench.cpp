// SPDX-License-Identifier: MIT
// Reading running text: the converter over 1 MB of Chinese (UTF-8), and what
// the first conversion after start-up costs, the two tables it loads included.
#include "assets/CharacterData.h"
#include "assets/Resources.h"
#include "pinyin/TextPinyin.h"
#include "pinyin/WordDictionary.h"

#include <benchmark/benchmark.h>

namespace {

// A school text with numbers, particles and polyphones, repeated to 1 MB.
QString oneMegabyteOfText() {
    const QString paragraph =
        QStringLiteral("长大以后我要去银行工作，还要学音乐。妈妈说：“你慢慢地走，别着急。”"
                       "我们一年级有一个班长，他跑得快，长得高，每天都是第一个到学校的。"
                       "春天来了，小草从地下探出头来，朋友们在公园里唱歌、跳舞，快乐极了。"
                       "重要的东西不是钱，而是知识和朋友。他说了一遍又一遍，我终于明白了。\n");
    QString text;
    while (text.toUtf8().size() < 1'000'000)
        text += paragraph.repeated(200);
    return text;
}

void BM_ConvertOneMegabyte(benchmark::State& state) {
    const QString text = oneMegabyteOfText();
    pinyinOfText(u"长大"); // the tables are loaded once per run; see BM_FirstConversion
    for (auto _ : state)
        benchmark::DoNotOptimize(pinyinOfText(text, {true}));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ConvertOneMegabyte)->Unit(benchmark::kMillisecond);

// The first conversion loads both tables; the static ones load once per
// process, so this builds them afresh as the first use does and converts a line.
void BM_FirstConversion(benchmark::State& state) {
    for (auto _ : state) {
        const WordDictionary words(readResource(QStringLiteral("pywords")),
                                   QStringLiteral("pywords"));
        const QHash<char32_t, QString> readings = parseCharacterLines(
            readResource(QStringLiteral("readings")), QStringLiteral("readings"));
        benchmark::DoNotOptimize(words.size() + readings.size());
        benchmark::DoNotOptimize(pinyinOfText(u"长大以后我要去银行学音乐"));
    }
}
BENCHMARK(BM_FirstConversion)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: MIT
#include "ui/WaveSound.h"

#include "tests/ui/ToneWave.h"

#include <gtest/gtest.h>

TEST(WaveSound, ReadsTheFormatAndSamplesOfAnEightBitStereoFile) {
    for (bool extraChunk : {false, true}) {
        const std::optional<WaveSound> sound = parseWave(toneWave(0.5, extraChunk));
        ASSERT_TRUE(sound) << extraChunk;
        EXPECT_EQ(sound->channels, 2);
        EXPECT_EQ(sound->sampleRate, 8000);
        EXPECT_EQ(sound->bitsPerSample, 8);
        EXPECT_EQ(sound->samples.size(), 8000);
        EXPECT_EQ(sound->samples, toneWave(0.5).right(8000));
    }
}

TEST(WaveSound, ADataSizeBeyondTheFileIsCutToWhatIsThere) {
    QByteArray file = toneWave(0.5);
    file.chop(1000);
    const std::optional<WaveSound> sound = parseWave(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples.size(), 7000);
}

TEST(WaveSound, RefusesWhatIsNotAPlayablePcmWave) {
    const QByteArray good = toneWave(0.1);
    QByteArray compressed = good;
    compressed[20] = 2; // format tag ADPCM
    QByteArray notWave = good;
    notWave.replace(8, 4, "AVI ");
    QByteArray dataBeforeFormat = good;
    dataBeforeFormat.replace(12, 4, "junk");
    for (const QByteArray& file :
         {QByteArray(), good.left(30), compressed, notWave, dataBeforeFormat, good.left(44)})
        EXPECT_FALSE(parseWave(file)) << file.left(48).toHex().constData();
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <optional>

// The PCM samples of a RIFF WAVE file and the format they are in.
struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// Reads an uncompressed PCM WAVE file held in memory. Chunks other than
// "fmt " and "data" are skipped; a file that is not PCM, is cut short or has
// no samples gives nothing.
std::optional<WaveSound> parseWave(const QByteArray& file);

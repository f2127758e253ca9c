// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <numbers>

// A RIFF WAVE file of an 8-bit unsigned stereo 8 kHz tone, the format of the
// embedded sounds. `extraChunk` puts a "LIST" chunk between "fmt " and "data".
inline QByteArray toneWave(double seconds, bool extraChunk = false) {
    constexpr int rate = 8000;
    QByteArray samples;
    for (int i = 0; i < int(seconds * rate); ++i) {
        const auto value = char(128 + 100 * std::sin(2 * std::numbers::pi * 440 * i / rate));
        samples.append(value).append(value);
    }
    auto le = [](QByteArray& out, auto value) {
        char bytes[sizeof(value)];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof(value));
    };
    QByteArray body = "WAVEfmt ";
    le(body, quint32(16));
    le(body, quint16(1));        // PCM
    le(body, quint16(2));        // channels
    le(body, quint32(rate));     // samples per second
    le(body, quint32(rate * 2)); // bytes per second
    le(body, quint16(2));        // block alignment
    le(body, quint16(8));        // bits per sample
    if (extraChunk) {
        body.append("LIST");
        le(body, quint32(3));
        body.append("abc").append('\0'); // odd size, padded
    }
    body.append("data");
    le(body, quint32(samples.size()));
    body.append(samples);
    QByteArray file = "RIFF";
    le(file, quint32(body.size()));
    return file + body;
}

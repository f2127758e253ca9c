// SPDX-License-Identifier: MIT
#include "ui/WaveSound.h"

#include <QtEndian>

namespace {

quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

constexpr quint16 PcmFormatTag = 1;

} // namespace

std::optional<WaveSound> parseWave(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    WaveSound sound;
    bool haveFormat = false;
    qsizetype offset = 12;
    while (offset + 8 <= file.size()) {
        const QByteArray id = file.mid(offset, 4);
        const quint32 size = le32(file.constData() + offset + 4);
        const qsizetype body = offset + 8;
        const qsizetype available = file.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16)
                return std::nullopt;
            const char* fmt = file.constData() + body;
            if (le16(fmt) != PcmFormatTag)
                return std::nullopt;
            sound.channels = le16(fmt + 2);
            sound.sampleRate = static_cast<int>(le32(fmt + 4));
            sound.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (id == "data") {
            // A writer that streamed the file may leave the size too large.
            const qsizetype length = qMin<qsizetype>(size, available);
            if (!haveFormat || length <= 0 || sound.channels <= 0 || sound.sampleRate <= 0)
                return std::nullopt;
            sound.samples = file.mid(body, length);
            return sound;
        }
        // Chunks are padded to an even length.
        offset = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

// SPDX-License-Identifier: MIT
#include "ui/QtSoundOutput.h"

#include "assets/Resources.h"
#include "ui/WaveSound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Qt reports the end of the data before the device has played all of it, so
// the sink is released only once the sound has had its time and a margin.
constexpr auto ReleaseMargin = 300ms;

std::chrono::milliseconds duration(const WaveSound& sound) {
    const qint64 bytesPerSecond =
        qint64(sound.channels) * sound.bitsPerSample / 8 * sound.sampleRate;
    return std::chrono::milliseconds(sound.samples.size() * 1000 / bytesPerSecond);
}

std::optional<QAudioFormat> audioFormat(const WaveSound& sound) {
    QAudioFormat format;
    switch (sound.bitsPerSample) {
    case 8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    default:
        return std::nullopt;
    }
    format.setChannelCount(sound.channels);
    format.setSampleRate(sound.sampleRate);
    return format;
}

} // namespace

QtSoundOutput::QtSoundOutput(SoundSource source) : m_source(std::move(source)) {}

QtSoundOutput::~QtSoundOutput() {
    stop();
}

QByteArray QtSoundOutput::embeddedSound(const QString& name) {
    QFile file(resourcePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void QtSoundOutput::play(const QString& resourceName) {
    stop();
    // Asked first: with no output device Qt's players report playing forever.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    std::optional<WaveSound> sound = parseWave(m_source(resourceName));
    if (!sound)
        return;
    const std::optional<QAudioFormat> format = audioFormat(*sound);
    if (!format)
        return;

    m_buffer.setData(sound->samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, *format, QCoreApplication::instance());
    m_playing = resourceName;
    m_sink->start(&m_buffer);
    releaseWhenFinished(m_sink, duration(*sound) + ReleaseMargin);
}

void QtSoundOutput::releaseWhenFinished(QAudioSink* sink, std::chrono::milliseconds after,
                                        bool dataHandedOver) {
    QTimer::singleShot(after, sink, [this, sink, dataHandedOver] {
        if (sink != m_sink)
            return;
        switch (sink->state()) {
        case QAudio::ActiveState:
        case QAudio::SuspendedState:
            releaseWhenFinished(sink, ReleaseMargin);
            break;
        case QAudio::IdleState:
            // Idle with data left is an underrun in the middle of the sound;
            // idle at the end still has the device's buffer to play out.
            if (!m_buffer.atEnd() || !dataHandedOver)
                releaseWhenFinished(sink, ReleaseMargin, m_buffer.atEnd());
            else
                stop(Release::Deferred);
            break;
        case QAudio::StoppedState:
            stop(Release::Deferred);
            break;
        }
    });
}

void QtSoundOutput::stop(Release release) {
    if (m_sink) {
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        sink->stop();
        // Deleting the sink also drops its pending timer, which refers to this.
        if (release == Release::Now)
            delete sink;
        else
            sink->deleteLater();
    }
    m_buffer.close();
    m_buffer.setData(QByteArray());
    m_playing.clear();
}

QString QtSoundOutput::playing() const {
    return m_playing;
}

// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QAudioSink;

// Plays the embedded WAVE sounds through Qt Multimedia. play() returns at
// once; a new sound cuts off the one still playing and starts from its
// beginning. Without an audio output the program stays silent.
class QtSoundOutput final : public SoundOutput {
public:
    // Gives the WAVE file of a sound name; empty when there is none.
    using SoundSource = std::function<QByteArray(const QString& name)>;

    explicit QtSoundOutput(SoundSource source = embeddedSound);
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void play(const QString& resourceName) override;

    // The sound being played, empty when silent.
    QString playing() const;

    // The embedded sound of that name; names match regardless of case.
    static QByteArray embeddedSound(const QString& name);

private:
    void releaseWhenFinished(QAudioSink* sink, std::chrono::milliseconds after,
                             bool dataHandedOver = false);
    // Deferred when the sink's own timer asks for it.
    enum class Release { Now, Deferred };
    void stop(Release release = Release::Now);

    SoundSource m_source;
    // The sink reads the samples straight from this buffer while it plays.
    QBuffer m_buffer;
    // Owned by the application object, so it is released before Qt's audio
    // backend even when this object outlives the application.
    QPointer<QAudioSink> m_sink;
    QString m_playing;
};

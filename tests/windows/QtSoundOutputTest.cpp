// SPDX-License-Identifier: MIT
#include "windows/QtSoundOutput.h"

#include "tests/windows/AudioDevice.h"
#include "tests/windows/ToneWave.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Plays generated tones through QtSoundOutput and watches the QAudioSink objects that exist
// meanwhile. The first test takes the sound server away and collects Qt's messages in this list,
// which is global because a message handler is a plain function. The other follows a sink from its
// start, through being replaced, to its release. Both find sinks by searching below the
// application object, so they rely on sinks being parented there.
QStringList g_printed;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_printed << text;
}

QList<QAudioSink*> sinks() {
    return QCoreApplication::instance()->findChildren<QAudioSink*>();
}

} // namespace

TEST(QtSoundOutputWithoutDevice, AClickReturnsAtOnceStaysSilentAndPrintsNothing) {
    // The setting holds for the whole process and has to come before audio is first asked for.
    qputenv("PULSE_SERVER", "unix:/nonexistent/momiao-no-sound-server");
    // Qt reports the missing server once, when audio is first asked for.
    ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull());

    QtSoundOutput output([](const QString&) { return toneWave(1.0); });
    // Drops anything printed during setup, so that the list holds messages from the clicks alone.
    g_printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QElapsedTimer clock;
    clock.start();
    for (int click = 0; click < 5; ++click)
        output.play(QStringLiteral("A"));
    // Read before the wait below, whose 100 ms would otherwise count against the limit.
    const qint64 elapsed = clock.elapsed();
    // Runs the event loop with the recorder still installed, so late messages are caught as well.
    QTest::qWait(100);
    qInstallMessageHandler(previous);

    EXPECT_LT(elapsed, 1000) << "waited for the sound to play";
    EXPECT_TRUE(output.playing().isEmpty());
    EXPECT_TRUE(sinks().isEmpty());
    EXPECT_TRUE(g_printed.isEmpty()) << g_printed.join('\n').toStdString();
}

// The sound playing and the one asked for next.
using SoundPair = std::pair<const char*, const char*>;

class QtSoundOutputWithDevice : public ::testing::TestWithParam<SoundPair> {
protected:
    void SetUp() override { skipWithoutAudioOutput(); }
};

TEST_P(QtSoundOutputWithDevice, ANewSoundCutsOffTheOnePlayingAndIsReleasedWhenDone) {
    const QString first = QLatin1String(GetParam().first);
    const QString second = QLatin1String(GetParam().second);
    QtSoundOutput output([](const QString& name) { return toneWave(name == "LONG" ? 2.0 : 0.5); });

    output.play(first);
    ASSERT_EQ(sinks().size(), 1);
    // A QPointer turns null when its object is destroyed, so the old sink can be checked without
    // touching freed memory.
    const QPointer<QAudioSink> firstSink = sinks().front();
    EXPECT_EQ(firstSink->state(), QAudio::ActiveState);
    QTest::qWait(300);

    output.play(second);
    // No event loop runs between play() and this check, so the old sink must be gone by the time
    // play() returns.
    EXPECT_TRUE(firstSink.isNull()) << "the first sound is still playing";
    ASSERT_EQ(sinks().size(), 1);
    EXPECT_EQ(sinks().front()->state(), QAudio::ActiveState);
    EXPECT_EQ(output.playing(), second);

    EXPECT_TRUE(QTest::qWaitFor([&] { return output.playing().isEmpty(); }, 8000));
    // The wait can end before a deleteLater() has been carried out; this delivers such deletions
    // before the last count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sinks().isEmpty());
}

// The second pair asks for the same name again, which must also replace the running sink.
INSTANTIATE_TEST_SUITE_P(, QtSoundOutputWithDevice,
                         ::testing::Values(SoundPair{"LONG", "SHORT"}, SoundPair{"SHORT", "SHORT"}),
                         [](const ::testing::TestParamInfo<SoundPair>& param) {
                             return std::string(param.param.first) + "Then" + param.param.second;
                         });

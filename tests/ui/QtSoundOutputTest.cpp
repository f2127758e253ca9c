// SPDX-License-Identifier: MIT
#include "ui/QtSoundOutput.h"

#include "tests/support/AudioDevice.h"
#include "tests/ui/ToneWave.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QList<QAudioSink*> sinks() {
    return QCoreApplication::instance()->findChildren<QAudioSink*>();
}

} // namespace

// The sound playing and the one asked for next.
using SoundPair = std::pair<std::string, std::string>;

class QtSoundOutputWithDevice : public ::testing::TestWithParam<SoundPair> {
protected:
    void SetUp() override { skipWithoutAudioOutput(); }
};

TEST_P(QtSoundOutputWithDevice, ANewSoundCutsOffTheOnePlayingAndIsReleasedWhenDone) {
    const QString first = QString::fromStdString(GetParam().first);
    const QString second = QString::fromStdString(GetParam().second);
    QtSoundOutput output([](const QString& name) { return toneWave(name == "LONG" ? 2.0 : 0.5); });

    output.play(first);
    ASSERT_EQ(sinks().size(), 1);
    const QPointer<QAudioSink> firstSink = sinks().front();
    EXPECT_EQ(firstSink->state(), QAudio::ActiveState);
    QTest::qWait(300);

    output.play(second);
    EXPECT_TRUE(firstSink.isNull()) << "the first sound is still playing";
    ASSERT_EQ(sinks().size(), 1);
    EXPECT_EQ(sinks().front()->state(), QAudio::ActiveState);
    EXPECT_EQ(output.playing(), second);

    EXPECT_TRUE(QTest::qWaitFor([&] { return output.playing().isEmpty(); }, 8000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sinks().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, QtSoundOutputWithDevice,
                         ::testing::Values(SoundPair{"LONG", "SHORT"}, SoundPair{"SHORT", "SHORT"}),
                         [](const ::testing::TestParamInfo<SoundPair>& param) {
                             return param.param.first + "Then" + param.param.second;
                         });

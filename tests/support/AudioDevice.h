// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

// Tests that need a real audio output skip without one, unless the caller
// (the recording test) insists on one by setting MOMIAO_REQUIRE_AUDIO.
#define skipWithoutAudioOutput()                                                                   \
    do {                                                                                           \
        if (QMediaDevices::defaultAudioOutput().isNull()) {                                        \
            if (qEnvironmentVariableIsSet("MOMIAO_REQUIRE_AUDIO"))                                 \
                GTEST_FAIL() << "no audio output";                                                 \
            GTEST_SKIP() << "no audio output";                                                     \
        }                                                                                          \
    } while (false)

// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "ui/Seams.h"

// Installs scripted dialogs and a recording sound output for one test.
struct ScopedSeams {
    ScriptedDialogs dialogs;
    RecordingSound sound;
    ScopedSeams() {
        setDialogs(&dialogs);
        setSoundOutput(&sound);
    }
    ~ScopedSeams() {
        setDialogs(nullptr);
        setSoundOutput(nullptr);
    }
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;
};

// SPDX-License-Identifier: MIT
#include "app/Seams.h"

#include "app/QtDialogs.h"

namespace {

// Until the pinyin chart brings the Qt Multimedia player, sound is silent.
class SilentSound final : public SoundOutput {
public:
    void play(const QString&) override {}
};

Dialogs* g_dialogs = nullptr;
SoundOutput* g_sound = nullptr;

} // namespace

Dialogs& dialogs() {
    static QtDialogs qtDialogs;
    return g_dialogs ? *g_dialogs : qtDialogs;
}

void setDialogs(Dialogs* replacement) { g_dialogs = replacement; }

SoundOutput& soundOutput() {
    static SilentSound silent;
    return g_sound ? *g_sound : silent;
}

void setSoundOutput(SoundOutput* replacement) { g_sound = replacement; }

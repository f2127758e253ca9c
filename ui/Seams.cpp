// SPDX-License-Identifier: MIT
#include "ui/Seams.h"

#include "ui/QtDialogs.h"
#include "ui/QtSoundOutput.h"

namespace {

Dialogs* g_dialogs = nullptr;
SoundOutput* g_sound = nullptr;

} // namespace

Dialogs& dialogs() {
    static QtDialogs qtDialogs;
    return g_dialogs ? *g_dialogs : qtDialogs;
}

void setDialogs(Dialogs* replacement) {
    g_dialogs = replacement;
}

SoundOutput& soundOutput() {
    static QtSoundOutput qtSound;
    return g_sound ? *g_sound : qtSound;
}

void setSoundOutput(SoundOutput* replacement) {
    g_sound = replacement;
}

// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

// The seams the running program uses; tests install scripted ones.
Dialogs& dialogs();
void setDialogs(Dialogs* replacement); // nullptr restores the Qt dialogs
SoundOutput& soundOutput();
void setSoundOutput(SoundOutput* replacement); // nullptr restores Qt Multimedia

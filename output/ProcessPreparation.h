// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Call first in main(), before Qt's application object exists, in the
// program and in every command-line tool: the temporary file being written
// is removed when TERM, INT or HUP ends the program, and Qt is given no
// reason to create a folder or a settings file outside this user's own
// folders, whatever the environment says. MOMIAO_THREADS, when set, sizes
// the thread pool that draws and encodes.
void prepareProcess();

// The settings file Qt's own dialogs keep (the file dialog's last folder)
// goes into `folder` instead of the user's configuration folder; an empty
// text keeps no such file at all.
void keepQtSettingsIn(const QString& folder);

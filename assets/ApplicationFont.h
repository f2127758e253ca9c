// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Registers a font for every widget of the application, reachable by
// `familyName` whatever family the file itself names. Returns the handle for
// removeApplicationFont; throws AssetError when the font cannot be used.
int registerApplicationFont(const QByteArray& fontFile, const QString& familyName);

// Undoes registerApplicationFont; a handle of -1 (nothing registered) is ignored.
void removeApplicationFont(int handle, const QString& familyName);

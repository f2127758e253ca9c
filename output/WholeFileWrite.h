// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a file through a temporary file beside `path` that replaces it only
// once complete, so a failed write (a full disk, a write cut short) leaves
// any earlier file of that name as it was, byte for byte, and no new file.
// `write` fills the device and returns an empty text, or why it stopped;
// the system's own reason ("No space left on device") is preferred to it.
// Returns an empty text on success, otherwise the reason; a read-only file
// is not replaced.
QString writeWholeFile(const QString& path, const std::function<QString(QIODevice&)>& write);

// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The characters that the batch export writes for `text`: each character of
// it that is one of `supportedCharacters`, in order and with repeats kept;
// everything else (line breaks, spaces, letters, unsupported characters) is
// dropped. All supported characters in their stored order are
// batchExportCharacters(supportedCharacters, supportedCharacters).
QStringList batchExportCharacters(const QString& text, const QString& supportedCharacters);

// The one report of an export that stopped at a picture it could not write:
// the problem, the file and how many pictures were written before it.
QString exportStoppedMessage(const QString& problem, const QString& path, int written);

// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/PrintSheetOrder.h"

class QPrinter;
class QString;

// Sets `printer` up for copybook sheets: A4 portrait, the whole sheet (no
// margins), `jobName` as the print job's name and the program as creator.
void setUpA4Sheets(QPrinter& printer, const QString& jobName);

// What the print dialog left in `printer`: its page range (none for all
// pages), copies, collation and page order.
PrintRequest printRequestOf(const QPrinter& printer);

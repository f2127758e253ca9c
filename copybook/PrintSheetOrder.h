// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// What the user asked for in the print dialog, as far as it decides which
// pages go to the printer and how often.
struct PrintRequest {
    int fromPage = 0; // 0 for all pages; else the first page of the range, from 1
    int toPage = 0;   // the last page of the range; 0 for all pages
    int copies = 1;
    bool collate = true;             // whole copies one after the other
    bool printerMakesCopies = false; // the printer repeats the job itself
    bool lastPageFirst = false;
};

// The pages of a `pageCount`-page copybook in the order their sheets are
// sent: the range clipped to the copybook (empty when it lies beyond it),
// reversed when asked, and repeated for the copies unless the printer makes
// them: collated as 2 3 2 3, uncollated as 2 2 3 3.
QList<int> printSheetOrder(const PrintRequest& request, int pageCount);

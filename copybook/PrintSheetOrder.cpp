// SPDX-License-Identifier: MIT
#include "copybook/PrintSheetOrder.h"

#include <algorithm>

// Lists 1-based page numbers in printing order. The range is cut to the document, so a start past
// pageCount gives an empty list, and it is reversed before copies are made: pages 2 to 3, two
// copies, last first, give 3 2 3 2 collated, else 3 3 2 2.
QList<int> printSheetOrder(const PrintRequest& request, int pageCount) {
    const bool all = request.fromPage <= 0 && request.toPage <= 0;
    const int first = all ? 1 : std::max(1, request.fromPage);
    const int last = all ? pageCount : std::min(pageCount, std::max(first, request.toPage));
    QList<int> range;
    for (int page = first; page <= last; ++page)
        range << page;
    if (request.lastPageFirst)
        std::reverse(range.begin(), range.end());
    const int copies = request.printerMakesCopies ? 1 : std::max(1, request.copies);
    QList<int> sheets;
    sheets.reserve(range.size() * copies);
    if (request.collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets << range;
    } else {
        for (int page : range)
            for (int copy = 0; copy < copies; ++copy)
                sheets << page;
    }
    return sheets;
}

// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookFlow.h"

#include <algorithm>

ChineseCopybookFlow::ChineseCopybookFlow(qsizetype length, int rowsPerCharacter, int rowsPerPage,
                                         int rowPitch, StrokeLineHeight strokeLineHeight,
                                         bool keepBlocksWhole)
    : m_length(std::max<qsizetype>(length, 0)), m_rowsPerCharacter(std::max(rowsPerCharacter, 1)),
      m_rowsPerPage(std::max(rowsPerPage, 1)), m_rowPitch(std::max(rowPitch, 1)),
      m_strokeLineHeight(std::move(strokeLineHeight)) {
    // The stream is walked once; each page begins where the one before ran out of room.
    const qint64 pageHeight = qint64(m_rowsPerPage) * m_rowPitch;
    qint64 y = 0;
    for (Place at = streamStart(); at.character < m_length; at = next(at)) {
        // A stroke-order line needs room for the block's first row under it;
        // a block kept whole, room for all of it.
        qint64 room = at.part == 0 ? partHeight(at) + m_rowPitch : m_rowPitch;
        const bool blockStart = at.part == 0 || (at.part == 1 && !hasStrokeLine(at.character));
        if (keepBlocksWhole && blockStart) {
            const qint64 block =
                qint64(m_rowsPerCharacter) * m_rowPitch + (at.part == 0 ? partHeight(at) : 0);
            if (block <= pageHeight)
                room = block;
        }
        if (m_pageStarts.isEmpty() || (y > 0 && y + room > pageHeight)) {
            m_pageStarts.append(at);
            y = 0;
        }
        y += partHeight(at);
    }
}

ChineseCopybookFlow::Place ChineseCopybookFlow::streamStart() const {
    return next({-1, m_rowsPerCharacter});
}

int ChineseCopybookFlow::partHeight(Place place) const {
    return place.part == 0 ? m_strokeLineHeight(place.character) : m_rowPitch;
}

bool ChineseCopybookFlow::hasStrokeLine(qsizetype character) const {
    return m_strokeLineHeight && character < m_length && m_strokeLineHeight(character) > 0;
}

ChineseCopybookFlow::Place ChineseCopybookFlow::next(Place place) const {
    if (place.part < m_rowsPerCharacter)
        return {place.character, place.part + 1};
    const qsizetype following = place.character + 1;
    return {following, hasStrokeLine(following) ? 0 : 1};
}

int ChineseCopybookFlow::pageCount() const {
    return int(m_pageStarts.size());
}

CopybookPagePlan ChineseCopybookFlow::page(int page) const {
    page = usableCopybookPage(page);
    CopybookPagePlan plan;
    if (page > pageCount())
        return plan;
    const Place start = m_pageStarts[page - 1];
    const Place end = page < pageCount() ? m_pageStarts[page] : Place{m_length, 1};
    int y = 0;
    int pageRow = 1;
    for (Place at = start; at.character != end.character || at.part != end.part; at = next(at)) {
        if (at.part == 0) {
            plan.strokeLines.append({at.character, y});
        } else {
            const bool continued = at.character == start.character && start.part > 1;
            plan.rows.append({{at.character, at.part, pageRow++, continued}, y});
        }
        y += partHeight(at);
    }
    return plan;
}

CopybookPageCharacters ChineseCopybookFlow::characters(int page) const {
    // A stroke-order line never stands without its block's first row, so
    // the rows name every character of the page.
    const CopybookPagePlan plan = this->page(page);
    if (plan.rows.isEmpty())
        return {m_length, m_length, 0};
    const CopybookRow& first = plan.rows.first().row;
    return {first.character, plan.rows.last().row.character + 1,
            first.continued ? first.blockRow - 1 : 0};
}

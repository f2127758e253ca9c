// SPDX-License-Identifier: MIT
#pragma once

#include "commands/CopybookOutput.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

// Copybook pages and progress for tests of the output, without fonts.

// Page p is a grey of its own (distinct over any 200 pages in a row), with a black square at its
// top-left quarter that tells its orientation; page `incompletePage` reports a character without
// stroke data.
class ShadedPages final : public CopybookPages {
public:
    explicit ShadedPages(int count, int incompletePage = 0)
        : m_count(count), m_incomplete(incompletePage) {}
    int pageCount() const override { return m_count; }
    bool drawPage(QPainter& painter, int page, QSizeF points) const override {
        painter.fillRect(QRectF(QPointF(), points), shade(page));
        painter.fillRect(QRectF(0, 0, points.width() / 2, points.height() / 2), Qt::black);
        return page != m_incomplete;
    }
    // A grey of its own for each of 200 pages, valid for any page number.
    static QColor shade(int page) { return QColor::fromHsv(0, 0, 40 + (page * 37) % 200); }

private:
    int m_count;
    int m_incomplete;
};

// Progress that cancels once `cancelAfter` pages are done.
class ScriptedProgress final : public PageProgress {
public:
    explicit ScriptedProgress(int cancelAfter = -1) : m_cancelAfter(cancelAfter) {}
    void setPagesDone(int done, int total) override {
        EXPECT_LE(done, total);
        EXPECT_GE(done, m_done);
        m_done = done;
        m_total = total;
    }
    bool wasCancelled() override { return m_cancelAfter >= 0 && m_done >= m_cancelAfter; }
    int done() const { return m_done; }
    int total() const { return m_total; }

private:
    int m_cancelAfter;
    int m_done = -1;
    int m_total = -1;
};

// Hands the calls on to a progress the test keeps, to read it after the
// run has let go of its own.
class SharedProgress final : public PageProgress {
public:
    explicit SharedProgress(std::shared_ptr<PageProgress> progress)
        : m_progress(std::move(progress)) {}
    void setPagesDone(int done, int total) override { m_progress->setPagesDone(done, total); }
    bool wasCancelled() override { return m_progress->wasCancelled(); }

private:
    std::shared_ptr<PageProgress> m_progress;
};

// Enough pages that a run cancelled early is cancelled with pages still to
// start, however many pages may be drawn at once on this machine.
inline int pagesBeyondWhatIsInFlight(PictureType type, PictureResolution resolution) {
    return 4 * maxPageFilesInFlight(type, resolution) + 4;
}

inline MakePageProgress scripted(int cancelAfter = -1) {
    return [cancelAfter](QWidget*) { return std::make_unique<ScriptedProgress>(cancelAfter); };
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <atomic>

// The threads that draw and encode pictures and pages: the global thread
// pool's. MOMIAO_THREADS (a whole number from 1 to 256) sets the pool for a
// run, whatever the machine has, so a user or a test can pin it.
int workerThreadCount();
// Applies MOMIAO_THREADS to the global pool; a value outside 1–256 is
// ignored. Called first thing in the program, the tools and the tests.
void applyThreadCountSetting();

// The working memory that pictures or pages being drawn and encoded may hold
// together, whatever the number of cores: what a 600-dpi export needs to
// keep every core of a small machine busy, and no more.
constexpr qint64 WorkingMemoryBudget = qint64(192) << 20;

// How much work is under way: at most `maxItems` items and, beyond the first,
// no more than `maxBytes` of working memory between them. Items are admitted
// on one thread and may finish on any.
class WorkInFlight {
public:
    explicit WorkInFlight(int maxItems, qint64 maxBytes = WorkingMemoryBudget)
        : m_maxItems(std::max(1, maxItems)), m_maxBytes(maxBytes) {}

    // An item of `bytes` fits now. The first item always fits, so work that
    // needs more than the budget still runs, alone.
    bool admits(qint64 bytes) const {
        const int items = m_items.load();
        return items == 0 || (items < m_maxItems && m_bytes.load() + bytes <= m_maxBytes);
    }
    void add(qint64 bytes) {
        ++m_items;
        m_bytes += bytes;
    }
    void remove(qint64 bytes) {
        m_bytes -= bytes;
        --m_items;
    }
    int items() const { return m_items.load(); }
    int maxItems() const { return m_maxItems; }

private:
    int m_maxItems;
    qint64 m_maxBytes;
    std::atomic<int> m_items{0};
    std::atomic<qint64> m_bytes{0};
};

// SPDX-License-Identifier: MIT
#include "output/PixelMemory.h"

#include "output/WorkInFlight.h"

#include <cstdlib>
#include <map>
#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

class PixelMemoryPool {
public:
    struct Block {
        PixelMemoryPool* pool;
        uchar* data;
        size_t size;
    };

    Block* take(size_t bytes) {
        {
            const std::lock_guard lock(m_mutex);
            // A block a little larger will do; a much larger one is kept for
            // a picture that needs it.
            const auto fit = m_spare.lower_bound(bytes);
            if (fit != m_spare.end() && fit->first <= bytes + bytes / 2) {
                Block* block = fit->second;
                m_spare.erase(fit);
                m_kept -= block->size;
                m_inUse += block->size;
                return block;
            }
            m_inUse += bytes;
            makeRoom(0);
        }
        auto* data = static_cast<uchar*>(std::malloc(bytes));
        if (!data) {
            const std::lock_guard lock(m_mutex);
            m_inUse -= bytes;
            return nullptr;
        }
        return new Block{this, data, bytes};
    }

    void give(Block* block) {
        {
            const std::lock_guard lock(m_mutex);
            m_inUse -= block->size;
            // Kept while the bitmaps in use and those kept fit the budget
            // together and those kept its half; the smallest kept ones make
            // room, or this one goes.
            if (block->size <= Budget / 2) {
                makeRoom(block->size);
                if (m_inUse + m_kept + block->size <= Budget) {
                    m_kept += block->size;
                    m_spare.emplace(block->size, block);
                    return;
                }
            }
        }
        release(block);
    }

    size_t kept() {
        const std::lock_guard lock(m_mutex);
        return m_kept;
    }

private:
    static constexpr size_t Budget = size_t(WorkingMemoryBudget);

    // Frees kept blocks, smallest first, until `more` bytes fit beside the
    // blocks in use and those kept.
    void makeRoom(size_t more) {
        while (!m_spare.empty() &&
               (m_inUse + m_kept + more > Budget || m_kept + more > Budget / 2)) {
            Block* smallest = m_spare.begin()->second;
            m_kept -= smallest->size;
            m_spare.erase(m_spare.begin());
            release(smallest);
        }
    }

    static void release(Block* block) {
        std::free(block->data);
        delete block;
    }

    std::mutex m_mutex;
    std::multimap<size_t, Block*> m_spare;
    size_t m_kept = 0;
    size_t m_inUse = 0;
};

PixelMemoryPool& pixelMemory() {
    // Never destroyed: bitmaps may outlive any static object.
    static auto* pool = new PixelMemoryPool;
    return *pool;
}

void giveBack(void* info) {
    auto* block = static_cast<PixelMemoryPool::Block*>(info);
    block->pool->give(block);
}

} // namespace

QImage pooledImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return {};
    const int depth = int(QImage::toPixelFormat(format).bitsPerPixel());
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(height);
    PixelMemoryPool::Block* block = pixelMemory().take(bytes);
    if (!block)
        return {};
    return QImage(block->data, width, height, bytesPerLine, format, giveBack, block);
}

qint64 keptPixelMemory() {
    return qint64(pixelMemory().kept());
}

void returnLargeAllocationsToTheSystem() {
#ifdef __GLIBC__
    // glibc otherwise raises this threshold to the largest block freed, and
    // each thread's arena then keeps the pictures' buffers it once held.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct PageResult {
    QString problem;
    bool complete = true;
};

// Results handed from the workers to the user-interface thread.
struct Mailbox {
    std::mutex mutex;
    std::map<int, PageResult> finished; // by page
};

// The page bitmaps of one run, handed on from page to page: a fresh bitmap
// (35 MB at 300 dpi) costs more in page faults than drawing and encoding
// its page together. It holds at most one bitmap per worker and frees them
// with the run.
class BitmapShelf {
public:
    QImage take(PictureType type, PictureResolution resolution) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_free.empty()) {
                QImage image = std::move(m_free.back());
                m_free.pop_back();
                image.fill(type == PictureType::Png ? Qt::transparent : Qt::white);
                return image;
            }
        }
        const QSize pixels = copybookPagePixels(resolution);
        return NewPictureBitmap(pixels.width(), pixels.height(), resolution, type);
    }
    void giveBack(QImage image) {
        const std::lock_guard lock(m_mutex);
        m_free.push_back(std::move(image));
    }

private:
    std::mutex m_mutex;
    std::vector<QImage> m_free;
};

PageResult writePage(const CopybookPages& pages, int page, const QString& path, PictureType type,
                     PictureResolution resolution, BitmapShelf& shelf) {
    PageResult result;
    QImage image = shelf.take(type, resolution);
    if (image.isNull()) {
        result.problem = QStringLiteral("内存不足，无法生成页面图片");
        return result;
    }
    result.complete = DrawCopybookPageBitmap(image, pages, page, resolution);
    result.problem = SavePictureFile(image, path, type);
    shelf.giveBack(std::move(image));
    return result;
}

QString failureText(const QString& path, const QString& reason) {
    return QStringLiteral("字帖页面保存失败！\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

PageFilesRun writeCopybookPageFiles(const CopybookPages& pages, const QString& folder,
                                    PictureType type, PictureResolution resolution,
                                    PageProgress& progress) {
    PageFilesRun run;
    const int total = pages.pageCount();
    for (int page = 1; page <= total; ++page)
        run.files << copybookPagePath(folder, page, type);
    progress.setPagesDone(0, total);

    auto mailbox = std::make_shared<Mailbox>();
    auto shelf = std::make_shared<BitmapShelf>();
    QThreadPool* pool = QThreadPool::globalInstance();
    const int workers = std::max(1, pool->maxThreadCount());
    int nextPage = 1;
    int inFlight = 0;
    int done = 0;
    std::map<int, PageResult> results;

    auto stopping = [&] { return run.cancelled || !run.failure.isEmpty(); };
    while (true) {
        while (!stopping() && nextPage <= total && inFlight < workers) {
            if (progress.wasCancelled()) {
                run.cancelled = true;
                break;
            }
            const int page = nextPage++;
            const QString path = run.files[page - 1];
            ++inFlight;
            pool->start([&pages, mailbox, shelf, page, path, type, resolution] {
                PageResult result = writePage(pages, page, path, type, resolution, *shelf);
                {
                    const std::lock_guard lock(mailbox->mutex);
                    mailbox->finished.emplace(page, std::move(result));
                }
                // Wakes the waiting thread below.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
            });
        }
        if (inFlight == 0)
            break;

        std::map<int, PageResult> arrived;
        {
            const std::lock_guard lock(mailbox->mutex);
            arrived.swap(mailbox->finished);
        }
        if (arrived.empty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        for (auto& [page, result] : arrived) {
            --inFlight;
            ++done;
            run.strokeDataMissing = run.strokeDataMissing || !result.complete;
            results.emplace(page, std::move(result));
        }
        // Pages finish out of order; the first failure in page order is the one reported.
        while (!results.empty() && results.begin()->first == run.pagesWritten + 1 &&
               run.failure.isEmpty()) {
            const PageResult& first = results.begin()->second;
            if (!first.problem.isEmpty())
                run.failure = failureText(run.files[run.pagesWritten], first.problem);
            else
                ++run.pagesWritten;
            results.erase(results.begin());
        }
        progress.setPagesDone(done, total);
    }
    return run;
}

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

// Results handed from the workers to the user-interface thread, and the
// page bitmaps that workers pass on to the next page: never more than one
// per page in flight.
struct Mailbox {
    std::mutex mutex;
    std::map<int, PageResult> finished; // by page
    std::vector<QImage> spareBitmaps;

    QImage takeBitmap() {
        const std::lock_guard lock(mutex);
        if (spareBitmaps.empty())
            return {};
        QImage bitmap = std::move(spareBitmaps.back());
        spareBitmaps.pop_back();
        return bitmap;
    }
    void finish(int page, PageResult result, QImage bitmap) {
        const std::lock_guard lock(mutex);
        finished.emplace(page, std::move(result));
        if (!bitmap.isNull())
            spareBitmaps.push_back(std::move(bitmap));
    }
};

void writePage(Mailbox& mailbox, const CopybookPages& pages, int page, const QString& path,
               PictureType type, PictureResolution resolution) {
    PageResult result;
    QImage image =
        RenderCopybookPage(pages, page, type, resolution, mailbox.takeBitmap(), &result.complete);
    if (image.isNull())
        result.problem = QStringLiteral("内存不足，无法生成页面图片");
    else
        result.problem = SavePictureFile(image, path, type);
    mailbox.finish(page, std::move(result), std::move(image));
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
            pool->start([&pages, mailbox, page, path, type, resolution] {
                writePage(*mailbox, pages, page, path, type, resolution);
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

// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageFiles.h"

#include "output/WorkInFlight.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct PageResult {
    WriteResult written;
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
        result.written = WriteResult::failed(
            WriteResult::Kind::NotDrawn,
            QCoreApplication::translate("CopybookPageFiles", "内存不足，无法生成页面图片"));
    else
        result.written = SavePictureFile(image, path, type);
    mailbox.finish(page, std::move(result), std::move(image));
}

WriteResult pageFailure(const QString& path, const WriteResult& reason) {
    return reason.withMessage(
        QCoreApplication::translate("CopybookPageFiles", "字帖页面保存失败！\n%1\n%2")
            .arg(QDir::toNativeSeparators(path), reason.message));
}

qint64 pageWorkingBytes(PictureType type, PictureResolution resolution) {
    return pictureWorkingBytes(copybookPagePixels(resolution), type);
}

} // namespace

// A 600-dpi page is larger than the budget and is drawn alone.
int maxPageFilesInFlight(PictureType type, PictureResolution resolution) {
    const qint64 fit =
        std::max<qint64>(1, WorkingMemoryBudget / pageWorkingBytes(type, resolution));
    return int(std::min<qint64>(workerThreadCount(), fit));
}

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
    WorkInFlight drawing(workerThreadCount());
    const qint64 pageBytes = pageWorkingBytes(type, resolution);
    int nextPage = 1;
    int done = 0;
    int firstFailedPage = 0; // the first page in page order that could not be written
    WriteResult firstFailure;
    std::vector<int> written; // pages this run wrote

    while (true) {
        while (firstFailedPage == 0 && !run.cancelled && nextPage <= total &&
               drawing.admits(pageBytes)) {
            if (progress.wasCancelled()) {
                run.cancelled = true;
                break;
            }
            const int page = nextPage++;
            const QString path = run.files[page - 1];
            drawing.add(pageBytes);
            pool->start([&pages, mailbox, page, path, type, resolution] {
                writePage(*mailbox, pages, page, path, type, resolution);
                // Wakes the waiting thread below.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
            });
        }
        if (drawing.items() == 0)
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
            drawing.remove(pageBytes);
            ++done;
            run.strokeDataMissing = run.strokeDataMissing || !result.complete;
            if (result.written) {
                written.push_back(page);
            } else if (firstFailedPage == 0 || page < firstFailedPage) {
                // No page is started after a failure; of the failures of the
                // pages in flight, the first in page order is reported.
                firstFailedPage = page;
                firstFailure = result.written;
            }
        }
        progress.setPagesDone(done, total);
    }

    std::sort(written.begin(), written.end());
    // Pages 1 … k−1 are whole; so are the pages after a failed page k that
    // were in flight, but they are removed so the folder holds no copybook
    // with a hole.
    const auto firstAfterFailure =
        firstFailedPage == 0 ? written.end()
                             : std::upper_bound(written.begin(), written.end(), firstFailedPage);
    for (auto page = firstAfterFailure; page != written.end(); ++page)
        QFile::remove(run.files[*page - 1]);
    run.pagesWritten = int(firstAfterFailure - written.begin());
    if (firstFailedPage > 0)
        run.failure = pageFailure(run.files[firstFailedPage - 1], firstFailure);
    return run;
}

namespace {

// The page number a file name of ours stands for ("12.jpg" is page 12), 0
// for any other name.
int pageNumberOf(const QString& fileName, const QString& extension) {
    if (!fileName.endsWith(extension))
        return 0;
    const QStringView digits = QStringView(fileName).chopped(extension.size());
    if (digits.isEmpty() || digits.front() == u'0' || digits.size() > 9)
        return 0;
    for (const QChar digit : digits)
        if (digit < u'0' || digit > u'9')
            return 0;
    return digits.toInt();
}

// "1.jpg", or "1.jpg – 4.jpg" for several files in page order.
QString fileRange(const QStringList& files) {
    const QString first = QFileInfo(files.front()).fileName();
    if (files.size() == 1)
        return first;
    return QStringLiteral("%1 – %2").arg(first, QFileInfo(files.back()).fileName());
}

} // namespace

EarlierPageFiles findEarlierPageFiles(const QString& folder, PictureType type, int pageCount) {
    const QString extension = pictureExtension(type);
    std::map<int, QString> numbered;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + extension}, QDir::Files))
        if (const int page = pageNumberOf(name, extension); page > 0)
            numbered.emplace(page, dir.filePath(name));
    EarlierPageFiles earlier;
    for (const auto& [page, path] : numbered)
        (page <= pageCount ? earlier.replaced : earlier.beyond) << path;
    return earlier;
}

QString earlierPageFilesQuestion(const EarlierPageFiles& earlier) {
    const QStringList all = earlier.replaced + earlier.beyond;
    QString question = QCoreApplication::translate("CopybookPageFiles",
                                                   "所选文件夹中已有 %1 个字帖页面图片（%2）。")
                           .arg(all.size())
                           .arg(fileRange(all));
    if (!earlier.replaced.isEmpty())
        question += QCoreApplication::translate("CopybookPageFiles", "\n保存会覆盖其中 %1 个。")
                        .arg(earlier.replaced.size());
    if (!earlier.beyond.isEmpty())
        question += QCoreApplication::translate("CopybookPageFiles",
                                                "\n另外 %1 个（%2）属于更长的旧字帖，保存后将删除，"
                                                "以免两本字帖混在一起。")
                        .arg(earlier.beyond.size())
                        .arg(fileRange(earlier.beyond));
    return question + QCoreApplication::translate("CopybookPageFiles", "\n要继续吗？");
}

WriteResult removePageFiles(const QStringList& files) {
    for (const QString& path : files) {
        QFile file(path);
        if (!file.remove())
            return WriteResult::failed(
                WriteResult::Kind::WriteFailed,
                QCoreApplication::translate("CopybookPageFiles", "旧的字帖页面删除失败！\n%1\n%2")
                    .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return WriteResult::ok();
}

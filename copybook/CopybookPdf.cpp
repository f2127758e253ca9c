// SPDX-License-Identifier: MIT
#include "copybook/CopybookPdf.h"

#include "copybook/PdfFileWriter.h"
#include "output/WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <deque>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <future>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace {

WriteResult pdfFailure(const QString& path, const WriteResult& reason) {
    return reason.withMessage(
        QCoreApplication::translate("CopybookPdf", "PDF文件保存失败！\n%1\n%2")
            .arg(QDir::toNativeSeparators(path), reason.message));
}

struct DrawnPage {
    PdfCompressedPage page;
    bool drawn = false; // false when some character had no glyph
};

// One page drawn and compressed on the thread pool, or by whoever waits for
// it first: a writer running on the pool itself never waits on a task that
// no free thread would start.
// The digests of the forms some page has compressed: what the pages repeat
// (a stroke name, a reading, a digit) is compressed once, on whichever
// thread drew it first.
class CompressedForms {
public:
    // True for a digest not seen before: its form is to be compressed.
    bool claim(const std::string& digest) {
        const std::lock_guard lock(m_lock);
        return m_digests.insert(digest).second;
    }

private:
    std::mutex m_lock;
    std::unordered_set<std::string> m_digests;
};

class PageTask {
public:
    PageTask(const CopybookPages& pages, int page, QSizeF pagePoints, double sheetHeight,
             CompressedForms& forms)
        : m_pages(pages), m_page(page), m_pagePoints(pagePoints), m_sheetHeight(sheetHeight),
          m_forms(forms) {}

    void run() {
        if (m_claimed.exchange(true))
            return;
        PdfPageDevice device(m_pagePoints, m_sheetHeight);
        QPainter painter(&device);
        const bool drawn = m_pages.drawPage(painter, m_page, m_pagePoints);
        painter.end();
        m_result.set_value(
            {compressedPdfPage(device.takeContent(),
                               [this](const std::string& digest) { return m_forms.claim(digest); }),
             drawn});
    }

    DrawnPage take() {
        run();
        return m_future.get();
    }

    // Leaves the page undrawn unless it is being drawn, then waits for that.
    void abandon() {
        if (m_claimed.exchange(true))
            m_future.wait();
    }

private:
    const CopybookPages& m_pages;
    int m_page;
    QSizeF m_pagePoints;
    double m_sheetHeight;
    CompressedForms& m_forms;
    std::atomic<bool> m_claimed{false};
    std::promise<DrawnPage> m_result;
    std::future<DrawnPage> m_future = m_result.get_future();
};

// The pages being drawn ahead of the writer, in page order.
class PagesAhead {
public:
    PagesAhead(const CopybookPages& pages, QSizeF pagePoints, double sheetHeight)
        : m_pages(pages), m_pagePoints(pagePoints), m_sheetHeight(sheetHeight) {}
    ~PagesAhead() {
        // The tasks refer to the pages: none may be drawing after this.
        for (const auto& task : m_tasks)
            task->abandon();
    }

    DrawnPage take(int page) {
        QThreadPool* pool = QThreadPool::globalInstance();
        // Several pages a thread, so that one slow page (a character of many
        // strokes, traced hollow) holds no thread idle while the writer waits for it.
        const int ahead = 4 * std::max(1, pool->maxThreadCount());
        while (m_next <= m_pages.pageCount() && m_next < page + ahead) {
            auto task =
                std::make_shared<PageTask>(m_pages, m_next++, m_pagePoints, m_sheetHeight, m_forms);
            m_tasks.push_back(task);
            pool->start([task] { task->run(); });
        }
        const std::shared_ptr<PageTask> task = m_tasks.front();
        m_tasks.pop_front();
        return task->take();
    }

private:
    const CopybookPages& m_pages;
    QSizeF m_pagePoints;
    double m_sheetHeight;
    int m_next = 1;
    CompressedForms m_forms;
    std::deque<std::shared_ptr<PageTask>> m_tasks;
};

// The threads that draw free what each page needed, but the C library keeps
// the freed memory of each thread's arena for itself: given back every few
// hundred pages, the process stays as large for 10,000 pages as for 1,000.
void givePagesBackNowAndThen(int page) {
#ifdef __GLIBC__
    constexpr int PagesBetween = 256;
    if (page % PagesBetween == 0)
        malloc_trim(0);
#else
    Q_UNUSED(page);
#endif
}

} // namespace

QString copybookPdfCreator() {
    return QStringLiteral("墨苗汉字笔顺学习软件");
}

QString copybookPdfTitle(const QString& practised, const QString& fallback) {
    constexpr int TitleCharacters = 20;
    const QString text = practised.simplified();
    if (text.isEmpty())
        return fallback;
    QString title;
    int characters = 0;
    for (qsizetype i = 0; i < text.size() && characters < TitleCharacters; ++characters) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        title += text.mid(i, length);
        i += length;
    }
    return title.size() < text.size() ? title + QStringLiteral("…") : title;
}

CopybookPdfRun writeCopybookPdf(const CopybookPages& pages, const QString& path,
                                const QString& title, PageProgress& progress) {
    CopybookPdfRun run;
    const int total = pages.pageCount();
    progress.setPagesDone(0, total);
    const QSizeF pagePoints = copybookPagePoints(PictureResolution::Dpi300);
    // The page is drawn from the sheet's top left.
    const QSizeF sheet = PdfA4Points;
    const WriteResult pdfWriteFailed = WriteResult::failed(
        WriteResult::Kind::WriteFailed, QCoreApplication::translate("CopybookPdf", "PDF写入失败"));
    const WriteResult written = writeWholeFile(path, [&](QIODevice& file) {
        PdfFileWriter writer(file, sheet);
        PagesAhead ahead(pages, pagePoints, sheet.height());
        for (int page = 1; page <= total; ++page) {
            if (progress.wasCancelled()) {
                run.cancelled = true;
                return WriteResult::failed(WriteResult::Kind::Cancelled,
                                           QCoreApplication::translate("CopybookPdf", "已取消"));
            }
            const DrawnPage drawn = ahead.take(page);
            run.strokeDataMissing = !drawn.drawn || run.strokeDataMissing;
            if (!writer.addPage(drawn.page))
                return pdfWriteFailed;
            progress.setPagesDone(page, total);
            givePagesBackNowAndThen(page);
        }
        return writer.finish(copybookPdfTitle(pages.practisedText(), title), copybookPdfCreator())
                   ? WriteResult::ok()
                   : pdfWriteFailed;
    });
    if (!written && !run.cancelled)
        run.failure = pdfFailure(path, written);
    return run;
}

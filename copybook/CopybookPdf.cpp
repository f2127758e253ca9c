// SPDX-License-Identifier: MIT
#include "copybook/CopybookPdf.h"

#include "copybook/PdfSnappingDevice.h"
#include "output/WholeFileWrite.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The unit every coordinate is rounded to (see PdfSnappingDevice).
constexpr int PdfDotsPerInch = 1200;

QString failureText(const QString& path, const QString& reason) {
    return QStringLiteral("PDF文件保存失败！\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString copybookPdfCreator() {
    return QStringLiteral("墨苗汉字笔顺学习软件");
}

CopybookPdfRun writeCopybookPdf(const CopybookPages& pages, const QString& path,
                                const QString& title, PageProgress& progress) {
    CopybookPdfRun run;
    const int total = pages.pageCount();
    progress.setPagesDone(0, total);
    const QSizeF pagePoints = copybookPagePoints(PictureResolution::Dpi300);
    const QString problem = writeWholeFile(path, [&](QIODevice& file) -> QString {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(copybookPdfCreator());
        writer.setResolution(PdfDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("无法开始写PDF");
        for (int page = 1; page <= total; ++page) {
            if (progress.wasCancelled()) {
                run.cancelled = true;
                painter.end();
                return QStringLiteral("已取消");
            }
            if (page > 1)
                writer.newPage();
            PdfSnappingDevice snapping(painter, PdfDotsPerInch, pagePoints);
            QPainter pagePainter(&snapping);
            run.strokeDataMissing =
                !pages.drawPage(pagePainter, page, pagePoints) || run.strokeDataMissing;
            progress.setPagesDone(page, total);
        }
        return painter.end() ? QString() : QStringLiteral("PDF写入失败");
    });
    if (!problem.isEmpty() && !run.cancelled)
        run.failure = failureText(path, problem);
    return run;
}

// SPDX-License-Identifier: MIT
#include "commands/CopybookOutput.h"

#include "commands/ChooseFolder.h"
#include "commands/CopybookPrintRun.h"
#include "commands/CopybookProgressDialog.h"
#include "commands/OutputControlsLock.h"
#include "commands/PrintProgressDialog.h"
#include "commands/PrinterSetup.h"
#include "commands/SavePictureCommand.h"
#include "copybook/CopybookPdf.h"
#include "copybook/PrintSheetOrder.h"
#include "output/FolderPath.h"
#include "strokes/StrokeGlyph.h"
#include "ui/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

namespace {

// A missing glyph once, then the failure or that all went well; nothing more
// after a cancel.
template <typename Run> void tellHowTheRunEnded(QWidget* parent, const Run& run) {
    if (run.strokeDataMissing)
        dialogs().message(parent, noStrokeDataMessage());
    if (!run.failure)
        dialogs().message(parent, run.failure.message);
    else if (!run.cancelled)
        dialogs().message(parent, copybookSavedMessage());
}

} // namespace

QString copybookSavedMessage() {
    return QCoreApplication::translate("CopybookOutput", "保存完毕！");
}

MakePageProgress progressDialogs(const QString& label) {
    return [label](QWidget* parent) -> std::unique_ptr<PageProgress> {
        return std::make_unique<CopybookProgressDialog>(parent, label);
    };
}

bool SaveCopybookPages(QWidget* parent, QString& lastChosenFolder, const CopybookPages& pages,
                       CopybookPictureFormat format, const MakePageProgress& makeProgress) {
    const QString folder = ChooseFolder(parent, lastChosenFolder);
    if (folder.isEmpty())
        return false;
    lastChosenFolder = folder;
    // Two copybooks are never mixed in one folder without the user's yes.
    const EarlierPageFiles earlier = findEarlierPageFiles(folder, format.type, pages.pageCount());
    if (!earlier.isEmpty() &&
        dialogs().question(parent, earlierPageFilesQuestion(earlier)) != Dialogs::Answer::Yes)
        return false;
    PageFilesRun run;
    {
        const std::unique_ptr<PageProgress> progress = makeProgress(parent);
        run = writeCopybookPageFiles(pages, folder, format.type, format.resolution, *progress);
    }
    // The pages of the older, longer copybook go once the new one is complete.
    if (run.complete())
        run.failure = removePageFiles(earlier.beyond);
    tellHowTheRunEnded(parent, run);
    return run.complete();
}

MakePageProgress printProgressDialogs() {
    return [](QWidget* parent) -> std::unique_ptr<PageProgress> {
        return std::make_unique<PrintProgressDialog>(
            parent, QCoreApplication::translate("CopybookOutput", "正在打印"));
    };
}

CopybookPrintRun* PrintCopybookPages(QWidget* parent, const CopybookPrintJob& job,
                                     std::shared_ptr<const CopybookPages> pages,
                                     const MakePageProgress& makeProgress) {
    const int pageCount = pages ? pages->pageCount() : 0;
    if (pageCount == 0)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setUpA4Sheets(*printer, job.title);
    if (!dialogs().print(parent, *printer, pageCount))
        return nullptr;
    QList<int> sheets = printSheetOrder(printRequestOf(*printer), pageCount);
    auto* run = new CopybookPrintRun(parent, std::move(printer), std::move(pages),
                                     std::move(sheets), makeProgress(parent), job.controls);
    run->start();
    return run;
}

QString pdfPathFor(const QString& chosenPath) {
    if (chosenPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return chosenPath;
    return chosenPath + QStringLiteral(".pdf");
}

bool ExportCopybookPdf(QWidget* parent, QString& lastChosenFolder, const CopybookPages& pages,
                       const QString& title, std::initializer_list<QWidget*> controls,
                       const MakePageProgress& makeProgress) {
    const QString proposed = title + QStringLiteral(".pdf");
    const std::optional<QString> chosen = dialogs().saveFileName(
        parent, QCoreApplication::translate("CopybookOutput", "导出PDF"),
        lastChosenFolder.isEmpty() ? proposed : QDir(lastChosenFolder).filePath(proposed),
        QCoreApplication::translate("CopybookOutput", "PDF文件(*.pdf)"));
    if (!chosen || chosen->isEmpty())
        return false;
    // The next dialog opens where the user went, not where pages were saved before.
    lastChosenFolder = withTrailingSeparator(QFileInfo(*chosen).absolutePath());
    const QString path = pdfPathFor(*chosen);
    if (QFileInfo::exists(path) &&
        dialogs().question(parent, overwriteQuestion()) != Dialogs::Answer::Yes)
        return false;
    const OutputControlsLock lock(controls);
    CopybookPdfRun run;
    {
        const std::unique_ptr<PageProgress> progress = makeProgress(parent);
        run = writeCopybookPdf(pages, path, title, *progress);
    }
    tellHowTheRunEnded(parent, run);
    return run.complete();
}

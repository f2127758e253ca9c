// SPDX-License-Identifier: MIT
#include "copybook/CopybookOutput.h"

#include "copybook/CopybookProgressDialog.h"
#include "output/ChooseFolder.h"
#include "output/PrintPictureSheets.h"
#include "strokes/StrokeGlyph.h"
#include "ui/Seams.h"

#include <QPrinter>
#include <QWidget>

namespace {

// Disables the output controls for as long as it lives.
class OutputControlsLock {
public:
    explicit OutputControlsLock(std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            if (control) {
                control->setEnabled(false);
                m_controls << control;
            }
    }
    ~OutputControlsLock() {
        for (const QPointer<QWidget>& control : m_controls)
            if (control)
                control->setEnabled(true);
    }
    OutputControlsLock(const OutputControlsLock&) = delete;
    OutputControlsLock& operator=(const OutputControlsLock&) = delete;

private:
    QList<QPointer<QWidget>> m_controls;
};

} // namespace

QString copybookSavedMessage() {
    return QStringLiteral("保存完毕！");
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
    PageFilesRun run;
    {
        const std::unique_ptr<PageProgress> progress = makeProgress(parent);
        run = writeCopybookPageFiles(pages, folder, format.type, format.resolution, *progress);
    }
    if (run.strokeDataMissing)
        dialogs().message(parent, noStrokeDataMessage());
    if (!run.failure.isEmpty())
        dialogs().message(parent, run.failure);
    else if (!run.cancelled)
        dialogs().message(parent, copybookSavedMessage());
    return run.complete();
}

bool PrintCopybookPages(QWidget* parent, const CopybookPrintJob& job, const CopybookPages& pages,
                        QStringList& printPageFiles, const MakePageProgress& makeProgress) {
    const OutputControlsLock lock{job.printButton, job.saveGroup};
    printPageFiles.clear();
    PageFilesRun run;
    {
        const std::unique_ptr<PageProgress> progress = makeProgress(parent);
        run = writeCopybookPageFiles(pages, job.tempPicDir, job.format.type, job.format.resolution,
                                     *progress);
    }
    printPageFiles = run.files;
    if (run.strokeDataMissing)
        dialogs().message(parent, noStrokeDataMessage());
    if (!run.failure.isEmpty()) {
        dialogs().message(parent, run.failure);
        return false;
    }
    if (run.cancelled)
        return false;

    QPrinter printer(QPrinter::HighResolution);
    setUpA4PictureSheets(printer, job.title);
    if (!dialogs().print(parent, printer))
        return false;
    if (const QString problem = printPictureSheets(printer, printPageFiles); !problem.isEmpty()) {
        dialogs().message(parent, QStringLiteral("打印失败！\n%1").arg(problem));
        return false;
    }
    return true;
}

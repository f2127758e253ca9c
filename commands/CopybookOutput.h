// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPageFiles.h"

#include <QCoreApplication>
#include <QList>
#include <functional>
#include <memory>

class QWidget;

// The picture type and resolution of a tab's "保存" group.
struct CopybookPictureFormat {
    PictureType type = PictureType::Jpg;
    PictureResolution resolution = PictureResolution::Dpi300;
};

// Makes the progress shown while pages are written; the program shows a
// CopybookProgressDialog, tests can script one that cancels.
using MakePageProgress = std::function<std::unique_ptr<PageProgress>(QWidget* parent)>;
MakePageProgress progressDialogs(const QString& label);

// "保存" of a copybook tab: asks for a folder with ChooseFolder, starting at
// `lastChosenFolder` (which takes the chosen folder); cancelled, it does
// nothing more. Where the folder holds page files of an earlier save of the
// same picture type, asks once whether to go on; on that yes the new pages
// replace them and those numbered beyond the new last page are removed
// once every new page is written; declined, nothing changes. Otherwise
// writes every page as 1.jpg, 2.jpg, … into it,
// with progress, and tells the user "暂时不能读取笔画数据！" once when some
// character had no stroke data, then "保存完毕！", or the path and the
// reason of the page that could not be written. True when every page was
// written.
bool SaveCopybookPages(QWidget* parent, QString& lastChosenFolder, const CopybookPages& pages,
                       CopybookPictureFormat format,
                       const MakePageProgress& makeProgress = progressDialogs(
                           QCoreApplication::translate("CopybookOutput", "正在保存字帖")));

class CopybookPrintRun;

// What a print run needs besides the pages.
struct CopybookPrintJob {
    QList<QWidget*> controls; // disabled while the run lasts: the print, PDF and save controls
    QString title;            // the print job's name: "语文汉字字帖", …
};

// Makes the progress of a print run; the program shows a PrintProgressDialog.
MakePageProgress printProgressDialogs();

// "打印" of a copybook tab: opens the print dialog for an A4 portrait,
// full-sheet printer named after the title, offering the page range
// 1 … the page count, copies and collation. Accepted, it starts a
// CopybookPrintRun of the chosen sheets (printSheetOrder) and returns it:
// the run draws them onto the printer one at a time behind a progress
// dialog with "取消" and tells the user how it ended. Cancelled, or with
// no page to print, it returns nullptr and nothing is drawn.
CopybookPrintRun* PrintCopybookPages(QWidget* parent, const CopybookPrintJob& job,
                                     std::shared_ptr<const CopybookPages> pages,
                                     const MakePageProgress& makeProgress = printProgressDialogs());

// "导出PDF" of a copybook tab: asks for a file with the save dialog,
// proposing `title`.pdf in `lastChosenFolder` (the folder last chosen, or
// none), which then takes the chosen file's folder; adds ".pdf" to a name
// without it and asks before replacing a file. Then writes every page into that one PDF (with
// progress; the user may cancel, which keeps any earlier file) while the
// `controls` are disabled, and tells the user "暂时不能读取笔画数据！" once
// when some character had no stroke data, then "保存完毕！", or the file and
// the reason it could not be written. True when the PDF was written.
bool ExportCopybookPdf(QWidget* parent, QString& lastChosenFolder, const CopybookPages& pages,
                       const QString& title, std::initializer_list<QWidget*> controls,
                       const MakePageProgress& makeProgress = progressDialogs(
                           QCoreApplication::translate("CopybookOutput", "正在导出PDF")));

// The path the save dialog's answer stands for: ".pdf" added unless it ends so.
QString pdfPathFor(const QString& chosenPath);

QString copybookSavedMessage(); // "保存完毕！"

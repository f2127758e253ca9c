// SPDX-License-Identifier: MIT
#include "commands/PrinterSetup.h"

#include "copybook/CopybookPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

void setUpA4Sheets(QPrinter& printer, const QString& jobName) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(jobName);
    printer.setCreator(copybookPdfCreator());
}

PrintRequest printRequestOf(const QPrinter& printer) {
    PrintRequest request;
    if (printer.printRange() == QPrinter::PageRange) {
        request.fromPage = printer.fromPage();
        request.toPage = printer.toPage();
    }
    request.copies = printer.copyCount();
    request.collate = printer.collateCopies();
    request.printerMakesCopies = printer.supportsMultipleCopies();
    request.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return request;
}

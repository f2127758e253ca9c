// SPDX-License-Identifier: MIT
// Prints the default Chinese copybook through the main window's "打印" to
// the print queue named on the command line, answering the print dialog
// with that queue, and the page range when one is given, as a user would.
// Used by tests/support/print_via_cups.sh.
#include "app/MainWindow.h"
#include "tests/support/PrintRuns.h"
#include "tests/support/ScopedSeams.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTextStream>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2 && argc != 4) {
        err << "usage: cups_print_copybook <print queue> [<first page> <last page>]\n";
        return 2;
    }
    const int first = argc == 4 ? std::atoi(argv[2]) : 0;
    const int last = argc == 4 ? std::atoi(argv[3]) : 0;
    const QString queue = QString::fromLocal8Bit(argv[1]);
    ScopedSeams seams;
    seams.dialogs.printAnswers.push_back(true);
    QString chosen;
    seams.dialogs.preparePrinter = [&](QPrinter& printer) {
        printer.setPrinterName(queue);
        chosen = printer.printerName();
        if (first > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(first, last);
        }
    };
    MainWindow form;
    findControl<QPushButton>(form, "btn76")->click();
    if (seams.dialogs.printCalls != 1) {
        err << "the print dialog was not shown\n";
        return 1;
    }
    if (chosen != queue) {
        err << "no print queue " << queue << " (the printer became \"" << chosen << "\")\n";
        return 1;
    }
    const std::optional<bool> printed = finishPrintRun(form);
    if (printed != std::optional<bool>(true)) {
        err << "the print run did not end with every page printed\n";
        return 1;
    }
    const int sheets = first > 0 ? last - first + 1 : 7;
    if (seams.dialogs.messages != QStringList{printedMessage(sheets)}) {
        for (const QString& message : seams.dialogs.messages)
            err << "message: " << message << "\n";
        return 1;
    }
    return 0;
}

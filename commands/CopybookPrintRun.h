// SPDX-License-Identifier: MIT
#pragma once

#include "commands/OutputControlsLock.h"
#include "copybook/CopybookPageFiles.h"

#include <QList>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// A print run that has left the print dialog: draws the chosen sheets
// straight onto the printer, one page per turn of the event loop, so the
// window repaints and the progress dialog's "取消" is heard between pages.
// Every page is drawn in points by the pages' own drawPage, scaled to the
// printer's resolution, so a printer gets the page in vector form as the
// PDF export has it. The `controls` stay disabled until the run ends; at the
// end it tells the user how it went (nothing after a cancel), emits
// finished and deletes itself. Destroyed with `parent` before the end, it
// aborts the job.
class CopybookPrintRun final : public QObject {
    Q_OBJECT
public:
    CopybookPrintRun(QWidget* parent, std::unique_ptr<QPrinter> printer,
                     std::shared_ptr<const CopybookPages> pages, QList<int> sheets,
                     std::unique_ptr<PageProgress> progress, QList<QWidget*> controls);
    ~CopybookPrintRun() override;

    // Begins the job; the first page follows on the next turn of the loop.
    void start();

    QList<int> sheets() const { return m_sheets; }

Q_SIGNALS:
    // The run is over: `printed` when every sheet went to the printer.
    void finished(bool printed);

private:
    void printNextSheet();
    void end(bool printed, const QString& message);

    QPointer<QWidget> m_parent;
    std::unique_ptr<QPrinter> m_printer;
    std::shared_ptr<const CopybookPages> m_pages;
    QList<int> m_sheets;
    std::unique_ptr<PageProgress> m_progress;
    std::optional<OutputControlsLock> m_controlsLock;
    QPainter m_painter;
    QTimer m_turn;
    qsizetype m_next = 0;
    bool m_strokeDataMissing = false;
    bool m_ended = false;
};

// The message at the end of a print run of `sheets` sheets.
QString printedMessage(int sheets);

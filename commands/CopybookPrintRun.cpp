// SPDX-License-Identifier: MIT
#include "commands/CopybookPrintRun.h"

#include "strokes/StrokeGlyph.h"
#include "ui/Seams.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QWidget>

QString printedMessage(int sheets) {
    return QCoreApplication::translate("CopybookPrintRun", "打印完毕！共送出 %n 页。", nullptr,
                                       sheets);
}

CopybookPrintRun::CopybookPrintRun(QWidget* parent, std::unique_ptr<QPrinter> printer,
                                   std::shared_ptr<const CopybookPages> pages, QList<int> sheets,
                                   std::unique_ptr<PageProgress> progress, QList<QWidget*> controls)
    : QObject(parent), m_parent(parent), m_printer(std::move(printer)), m_pages(std::move(pages)),
      m_sheets(std::move(sheets)), m_progress(std::move(progress)) {
    m_controlsLock.emplace(controls);
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &CopybookPrintRun::printNextSheet);
}

CopybookPrintRun::~CopybookPrintRun() {
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

void CopybookPrintRun::start() {
    m_progress->setPagesDone(0, int(m_sheets.size()));
    // Even a run that cannot begin ends on a later turn, so whoever started
    // it hears its end.
    QString problem;
    if (m_sheets.isEmpty())
        problem =
            QCoreApplication::translate("CopybookPrintRun", "所选的页不在字帖中，没有可打印的页。");
    else if (!m_painter.begin(m_printer.get()))
        problem = QCoreApplication::translate("CopybookPrintRun", "打印失败！\n无法开始打印");
    if (!problem.isEmpty()) {
        QTimer::singleShot(0, this, [this, problem] { end(false, problem); });
        return;
    }
    m_turn.start();
}

void CopybookPrintRun::printNextSheet() {
    if (m_progress->wasCancelled()) {
        m_printer->abort();
        m_painter.end();
        end(false, QString());
        return;
    }
    if (m_next > 0 && !m_printer->newPage()) {
        m_printer->abort();
        m_painter.end();
        end(false, QCoreApplication::translate("CopybookPrintRun", "打印失败！\n无法开始新的一页"));
        return;
    }
    // The page in points from the sheet's top left, as the PDF export draws it.
    const double dotsPerPoint = m_printer->resolution() / 72.0;
    m_painter.save();
    m_painter.resetTransform();
    m_painter.scale(dotsPerPoint, dotsPerPoint);
    const bool drawn = m_pages->drawPage(m_painter, m_sheets[m_next],
                                         copybookPagePoints(PictureResolution::Dpi300));
    m_painter.restore();
    m_strokeDataMissing = m_strokeDataMissing || !drawn;
    ++m_next;
    m_progress->setPagesDone(int(m_next), int(m_sheets.size()));
    if (m_next < m_sheets.size()) {
        m_turn.start();
        return;
    }
    if (!m_painter.end()) {
        end(false, QCoreApplication::translate("CopybookPrintRun", "打印失败！"));
        return;
    }
    end(true, printedMessage(int(m_sheets.size())));
}

void CopybookPrintRun::end(bool printed, const QString& message) {
    if (m_ended)
        return;
    m_ended = true;
    m_progress.reset(); // closes the progress dialog before any message
    m_controlsLock.reset();
    if (m_strokeDataMissing)
        dialogs().message(m_parent, noStrokeDataMessage());
    if (!message.isEmpty())
        dialogs().message(m_parent, message);
    Q_EMIT finished(printed);
    // Over: no longer one of the window's runs, and gone on the next turn.
    setParent(nullptr);
    deleteLater();
}

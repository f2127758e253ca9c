// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPageFiles.h"

#include <QPointer>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

// The progress of a print run in a window-modal dialog with a "取消" button.
// Unlike QProgressDialog it never runs the event loop itself: the run
// updates it between pages and the window's own loop paints it.
class PrintProgressDialog final : public PageProgress {
public:
    PrintProgressDialog(QWidget* parent, const QString& label);
    ~PrintProgressDialog() override;

    void setPagesDone(int done, int total) override;
    bool wasCancelled() override;

private:
    QPointer<QDialog> m_dialog;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QString m_label;
    bool m_cancelled = false;
};

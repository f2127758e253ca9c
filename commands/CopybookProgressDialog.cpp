// SPDX-License-Identifier: MIT
#include "commands/CopybookProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

CopybookProgressDialog::CopybookProgressDialog(QWidget* parent, const QString& label)
    : m_dialog(new QProgressDialog(parent)), m_label(label) {
    m_dialog->setObjectName(QStringLiteral("copybookProgress"));
    m_dialog->setWindowTitle(label);
    m_dialog->setCancelButtonText(QCoreApplication::translate("CopybookProgressDialog", "取消"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(300);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
}

CopybookProgressDialog::~CopybookProgressDialog() {
    delete m_dialog;
}

void CopybookProgressDialog::setPagesDone(int done, int total) {
    if (!m_dialog)
        return;
    m_dialog->setMaximum(total);
    m_dialog->setLabelText(
        QCoreApplication::translate("CopybookProgressDialog", "%1……已完成 %2 / %3 页")
            .arg(m_label)
            .arg(done)
            .arg(total));
    m_dialog->setValue(done);
}

bool CopybookProgressDialog::wasCancelled() {
    return !m_dialog || m_dialog->wasCanceled();
}

// SPDX-License-Identifier: MIT
#include "commands/PrintProgressDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PrintProgressDialog::PrintProgressDialog(QWidget* parent, const QString& label)
    : m_dialog(new QDialog(parent)), m_label(label) {
    m_dialog->setObjectName(QStringLiteral("printProgress"));
    m_dialog->setWindowTitle(label);
    m_dialog->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(m_dialog);
    m_text = new QLabel(m_dialog);
    m_bar = new QProgressBar(m_dialog);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("CopybookProgressDialog", "取消"), m_dialog);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    QObject::connect(cancel, &QPushButton::clicked, m_dialog, [this] { m_cancelled = true; });
    // Closing the dialog by its title bar or Esc stops the run as well.
    QObject::connect(m_dialog, &QDialog::rejected, m_dialog, [this] { m_cancelled = true; });
    m_dialog->setMinimumWidth(360);
    m_dialog->show();
}

PrintProgressDialog::~PrintProgressDialog() {
    delete m_dialog;
}

void PrintProgressDialog::setPagesDone(int done, int total) {
    if (!m_dialog)
        return;
    m_bar->setMaximum(total);
    m_bar->setValue(done);
    m_text->setText(QCoreApplication::translate("CopybookProgressDialog", "%1……已完成 %2 / %3 页")
                        .arg(m_label)
                        .arg(done)
                        .arg(total));
}

bool PrintProgressDialog::wasCancelled() {
    return m_cancelled || !m_dialog;
}

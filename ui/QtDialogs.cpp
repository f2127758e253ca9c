// SPDX-License-Identifier: MIT
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

void QtDialogs::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

Dialogs::Answer QtDialogs::question(QWidget* parent, const QString& text) {
    // The overwrite question: OK or Cancel, with Cancel the safe default.
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示信息"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? Answer::Yes : Answer::Cancel;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& current) {
    const QColor picked = QColorDialog::getColor(current, parent);
    if (!picked.isValid())
        return std::nullopt;
    return picked;
}

std::optional<QString> QtDialogs::saveFileName(QWidget* parent, const QString& title,
                                               const QString& suggestedPath,
                                               const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggestedPath, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::openFileName(QWidget* parent, const QString& title,
                                               const QString& startFolder, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, title, startFolder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& title,
                                               const QString& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(parent, title, startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, int pageCount) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

// SPDX-License-Identifier: MIT
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

void QtDialogs::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

Dialogs::Answer QtDialogs::question(QWidget* parent, const QString& text) {
    // The overwrite question: OK or Cancel, with Cancel the safe default.
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtDialogs", "提示信息"),
                    text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? Answer::Yes : Answer::Cancel;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& current) {
    const QColor picked = QColorDialog::getColor(current, parent);
    if (!picked.isValid())
        return std::nullopt;
    return picked;
}

namespace {

// Names folders in Chinese in the file dialog's "类型" column; file types
// come from the type database in the default locale's language already.
class ChineseFileTypes final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QCoreApplication::translate("QtDialogs", "文件夹")
                            : QFileIconProvider::type(info);
    }
};

// Runs Qt's own file dialog, set up by `setUp`; the chosen path, or none.
std::optional<QString> runFileDialog(QWidget* parent, const QString& title, const QString& start,
                                     const std::function<void(QFileDialog&)>& setUp) {
    QFileDialog dialog(parent, title, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ChineseFileTypes types;
    dialog.setIconProvider(&types);
    setUp(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
        dialog.selectedFiles().first().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> QtDialogs::saveFileName(QWidget* parent, const QString& title,
                                               const QString& suggestedPath,
                                               const QString& filter) {
    return runFileDialog(parent, title, suggestedPath, [&filter](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(filter);
    });
}

std::optional<QString> QtDialogs::openFileName(QWidget* parent, const QString& title,
                                               const QString& startFolder, const QString& filter) {
    return runFileDialog(parent, title, startFolder, [&filter](QFileDialog& dialog) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
    });
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& title,
                                               const QString& startFolder) {
    return runFileDialog(parent, title, startFolder, [](QFileDialog& dialog) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    });
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, int pageCount) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

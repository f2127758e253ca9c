// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

// The real dialogs of the desktop.
class QtDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override;
    Answer question(QWidget* parent, const QString& text) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedPath,
                                        const QString& filter) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                        const QString& startFolder, const QString& filter) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& title,
                                        const QString& startFolder) override;
    bool print(QWidget* parent, QPrinter& printer, int pageCount) override;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// Every interaction that blocks on the user goes through this seam, so the
// program's logic never opens a dialog itself and tests can answer in advance.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A failure or notice with one OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The one question the program asks, shown with OK (answered Yes) and
    // Cancel, Cancel being the default.
    virtual Answer question(QWidget* parent, const QString& text) = 0;
    // Opens on `current`, the colour of the swatch being changed.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                                const QString& suggestedPath,
                                                const QString& filter) = 0;
    // An existing file to open.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                                const QString& startFolder,
                                                const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& title,
                                                const QString& startFolder) = 0;
    // Lets the user set up the printer for a document of `pageCount` pages:
    // the printer, the page range, copies and collation. False when cancelled.
    virtual bool print(QWidget* parent, QPrinter& printer, int pageCount) = 0;
};

// Plays an embedded sound asynchronously; a new sound cuts off the one playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& resourceName) = 0;
};

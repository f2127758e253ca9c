// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>

// Answers every dialog from a script and records what the program asked.
// Install with ScopedDialogs so no test ever blocks on a real dialog.
class ScriptedDialogs final : public Dialogs {
public:
    QStringList messages;
    QStringList questions;
    std::deque<Answer> answers;               // default Yes when empty
    std::deque<std::optional<QColor>> colors; // default cancel when empty
    QList<QColor> colorsOpenedOn;             // the colour each colour dialog opened on
    std::deque<std::optional<QString>> fileNames;
    QStringList suggestedFileNames; // what each save dialog proposed
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> openFileNames; // default cancel when empty
    std::deque<bool> printAnswers;                    // default cancel when empty
    int printCalls = 0;
    QList<int> printPageCounts; // the page count each print dialog offered
    // Set up the printer as the user would in the dialog, for example to
    // write a PDF file; runs before the answer is taken.
    std::function<void(QPrinter&)> preparePrinter;

    void message(QWidget*, const QString& text) override { messages << text; }
    Answer question(QWidget*, const QString& text) override {
        questions << text;
        return take(answers, Answer::Yes);
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor& current) override {
        colorsOpenedOn << current;
        return take(colors, std::optional<QColor>{});
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString& suggestedPath,
                                        const QString&) override {
        suggestedFileNames << suggestedPath;
        return take(fileNames, std::optional<QString>{});
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&,
                                        const QString&) override {
        return take(openFileNames, std::optional<QString>{});
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override {
        return take(folders, std::optional<QString>{});
    }
    bool print(QWidget*, QPrinter& printer, int pageCount) override {
        ++printCalls;
        printPageCounts << pageCount;
        if (preparePrinter)
            preparePrinter(printer);
        return take(printAnswers, false);
    }

private:
// GCC 12 takes the moved-from optional<QString> for uninitialised (a known
// false positive at -O2), which -Werror would turn into a failed build.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    template <typename T> static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty())
            return fallback;
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
#pragma GCC diagnostic pop
};

// Records the sounds asked for instead of playing them.
class RecordingSound final : public SoundOutput {
public:
    QStringList played;
    void play(const QString& resourceName) override { played << resourceName; }
};

// SPDX-License-Identifier: MIT
// Writes 我 in the main window's practice cell with the mouse, replaying the
// strokes' centre lines, and saves the window half written, with a wrong
// stroke in red, and with the summary.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "assets/CharacterData.h"
#include "strokes/PracticeCell.h"
#include "strokes/StrokeMatcher.h"
#include "ui/Controls.h"
#include "ui/QtTranslations.h"
#include "windows/PracticeCanvas.h"
#include "windows/WritingPad.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

void draw(WritingPad* pad, const QPolygonF& glyphUnits) {
    const QPolygonF line = resampled(glyphUnits, int(polylineLength(glyphUnits) / 12) + 2);
    const QPolygonF path = pad->cell().glyphToWidget().map(line);
    QTest::mousePress(pad, Qt::LeftButton, {}, path.front().toPoint());
    for (QPointF p : path.mid(1))
        QTest::mouseMove(pad, p.toPoint());
    QTest::mouseRelease(pad, Qt::LeftButton, {}, path.back().toPoint());
}

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(100);
    const QString path = folder.filePath(name);
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: momiao-practice-screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    installQtChineseTranslations(application);
    ProgramWindows windows = createProgramWindows(application);
    MainWindow& form = *windows.mainWindow;
    form.setGeometry(40, 40, 1280, 800);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    findControl<QLineEdit>(form, "edt1")->setText(QStringLiteral("我"));
    form.strokeOrderTab().runQuery();
    findControl<QPushButton>(form, "btnPractice")->click();
    QTest::qWait(200);

    const QList<QPolygonF> strokes = mediansInGlyphUnits(strokeMediansOf(u'我'));
    WritingPad* pad = findControl<PracticeCanvas>(form, "practice")->pad;
    for (int i = 0; i < 4; ++i)
        draw(pad, strokes[i]);
    bool saved = save(form, folder, QStringLiteral("practice-half-written.png"));
    draw(pad, strokes[6]); // the last stroke too early
    saved &= save(form, folder, QStringLiteral("practice-wrong-stroke.png"));
    for (int i = 4; i < strokes.size(); ++i)
        draw(pad, strokes[i]);
    findControl<PracticeCanvas>(form, "practice")->btnPerStroke->click();
    saved &= save(form, folder, QStringLiteral("practice-summary.png"));
    return saved ? 0 : 1;
}

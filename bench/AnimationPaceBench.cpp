// SPDX-License-Identifier: MIT
// How long the animation of a character takes in the views it is shown in:
// the main window's view at its designed size, the main window maximised on a
// 1920 × 1080 screen, and the full-screen window's image on that screen. The
// pace is a time per em of reveal, so 永 should take 3 to 6 seconds in each,
// and the three should lie within 15 % of each other.
#include "app/BiShun.h"
#include "strokes/StrokeAnimation.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"
#include "windows/quanping.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace {

QSize DesignedMainView(982, 390);
QSize MaximisedMainView;
QSize FullScreenImage;

// The sizes the program's own windows give their views on this screen.
void MeasureViews() {
    TForm1 form;
    TForm2 form2(form.fullScreenLink());
    form.showMaximized();
    form2.setGeometry(form2.screen()->availableGeometry());
    form2.showMaximized();
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    MaximisedMainView = form.scrlbx1->maximumViewportSize();
    FullScreenImage = form2.img1->size();
}

void Animate(benchmark::State& run, const QString& ch, QSize viewSize) {
    TForm1 form; // loads the fonts and tables as the program does
    SharedState& state = form.state();
    const QString directions = state.StrokeTypeTable->lookup(ch);
    ImageBox view;
    view.resize(viewSize);
    view.show();
    for (auto _ : run)
        AnimateCharacter(&view, ch, directions, state.movingDisplayFonts(), state.animationFlags(),
                         animationSettingsFor(form.sheetSettings(), true));
    run.counters["width"] = viewSize.width();
    run.counters["height"] = viewSize.height();
    run.counters["pieces"] = static_cast<double>(directions.size());
}

} // namespace

int main(int argc, char** argv) {
    // A full-HD screen unless the caller brings one (xvfb-run with xcb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FULL_HD_SCREEN_CONFIG);
    QApplication application(argc, argv);
    MeasureViews();
    const struct {
        const char* name;
        QString ch;
        const QSize* view;
    } cases[] = {{"yong/designed_view", QStringLiteral("永"), &DesignedMainView},
                 {"yong/maximised_view", QStringLiteral("永"), &MaximisedMainView},
                 {"yong/full_screen", QStringLiteral("永"), &FullScreenImage},
                 {"wo/designed_view", QStringLiteral("我"), &DesignedMainView},
                 {"wo/full_screen", QStringLiteral("我"), &FullScreenImage}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, Animate, c.ch, *c.view)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

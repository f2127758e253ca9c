// SPDX-License-Identifier: MIT
// How long the animation of a character takes in the views it is shown in:
// the main window's view at its designed size, the main window maximised on a
// 1920 × 1080 screen, and the full-screen window's image on that screen. The
// pace is a time per em of reveal, so 永 should take 3 to 6 seconds in each,
// and the three should lie within 15 % of each other. At half and at three
// times the normal speed (the animation controls' slowest and fastest) it
// should take about twice and a third of its normal time.
#include "app/MainWindow.h"
#include "displays/StrokeAnimation.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace {

enum class View { DesignedMain, MaximisedMain, FullScreen };

struct ViewSizes {
    QSize designedMain{982, 390};
    QSize maximisedMain;
    QSize fullScreen;
};

// The sizes the program's own windows give their views on this screen.
ViewSizes MeasureViews() {
    MainWindow form;
    FullScreenWindow form2(form.fullScreenLink());
    form.showMaximized();
    form2.setGeometry(form2.screen()->availableGeometry());
    form2.showMaximized();
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    ViewSizes sizes;
    sizes.maximisedMain = findControl<ScrollBox>(form, "scrlbx1")->maximumViewportSize();
    sizes.fullScreen = findControl<ImageBox>(form2, "img1")->size();
    return sizes;
}

QSize viewSize(View view) {
    static const ViewSizes sizes = MeasureViews();
    switch (view) {
    case View::DesignedMain:
        return sizes.designedMain;
    case View::MaximisedMain:
        return sizes.maximisedMain;
    case View::FullScreen:
        break;
    }
    return sizes.fullScreen;
}

void Animate(benchmark::State& run, const QString& ch, View viewKind, double speed = 1.0) {
    const QSize size = viewSize(viewKind);
    MainWindow form; // loads the fonts and tables as the program does
    SharedState& state = form.state();
    StrokeDisplayState& strokeState = form.strokeOrderTab().displayState();
    const QString directions = state.StrokeTypeTable->lookup(ch);
    ImageBox view;
    view.resize(size);
    view.show();
    AnimationSettings settings = animationSettingsFor(form.strokeOrderTab().sheetSettings(), true);
    strokeState.Playback.speed = speed;
    settings.playback = &strokeState.Playback;
    for (auto _ : run)
        AnimateCharacter(&view, ch, directions, state.movingDisplayFonts(),
                         strokeState.animationFlags(), settings);
    run.counters["width"] = size.width();
    run.counters["height"] = size.height();
    run.counters["pieces"] = static_cast<double>(directions.size());
    run.counters["speed"] = speed;
}

} // namespace

BENCHMARK_CAPTURE(Animate, yong / designed_view, QStringLiteral("永"), View::DesignedMain)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, yong / maximised_view, QStringLiteral("永"), View::MaximisedMain)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, yong / full_screen, QStringLiteral("永"), View::FullScreen)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, yong / designed_view / half_speed, QStringLiteral("永"),
                  View::DesignedMain, 0.5)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, yong / designed_view / triple_speed, QStringLiteral("永"),
                  View::DesignedMain, 3.0)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, yong / full_screen / triple_speed, QStringLiteral("永"),
                  View::FullScreen, 3.0)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, wo / designed_view, QStringLiteral("我"), View::DesignedMain)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animate, wo / full_screen, QStringLiteral("我"), View::FullScreen)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

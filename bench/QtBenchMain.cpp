// SPDX-License-Identifier: MIT
// The main() of the benchmarks that draw with Qt in this process: one Qt
// application, headless unless the caller chose a platform. A benchmark that
// needs a particular headless screen names it in MOMIAO_BENCH_PLATFORM.
#include "output/WorkInFlight.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#ifndef MOMIAO_BENCH_PLATFORM
#define MOMIAO_BENCH_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", MOMIAO_BENCH_PLATFORM);
    applyThreadCountSetting(); // MOMIAO_THREADS, as the program reads it
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

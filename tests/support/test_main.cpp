// SPDX-License-Identifier: MIT
// One QApplication for the whole test run, on the offscreen platform unless
// the caller chose another.
#include "output/WorkInFlight.h"

#include <QApplication>
#include <gtest/gtest.h>

// Qt keeps some objects until the process ends, and the leak check that runs
// at exit has crashed in its own thread tracer after the print tests; the
// tests run without it. Read only in sanitised builds; an ASAN_OPTIONS in the
// environment still overrides it. (CTest cannot pass this through
// gtest_discover_tests: its ENVIRONMENT list is split into separate properties.)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // MOMIAO_THREADS pins the pool as the program would, so a run can prove
    // that no test depends on the machine's core count.
    applyThreadCountSetting();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

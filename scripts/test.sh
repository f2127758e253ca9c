#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test. With CI=true the build
# uses AddressSanitizer and UndefinedBehaviorSanitizer and treats warnings as
# errors, and the tests whose work runs on the thread pool run twice more:
# on one core, and with the pool forced to 64 threads (MOMIAO_THREADS), so a
# dependence on the machine's core count fails here and not on a user's machine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
if [ "${CI:-}" = true ]; then
    dir="$ROOT/build-ci"
    build_program "$dir" -DMOMIAO_SANITIZE=ON -DMOMIAO_WERROR=ON
else
    dir="$ROOT/build"
    build_program "$dir"
fi

ctest --test-dir "$dir" --no-tests=error --output-on-failure -j "$(nproc)"

if [ "${CI:-}" = true ]; then
    # The export, save and print tests.
    pool_tests='^(Workers/|BatchExport|StrokeExport|ExportProcess|CopybookPageFiles|CopybookPdf|PdfExport|PrintFixture|SaveFixture|SavePictureCommand|LetterOutput|AnimationExportTab|CopybookCommand|EveryType/FullDisk|FullDiskExport|copybook_prints_through_cups)'
    echo "The export, save and print tests again on one core:"
    taskset -c 0 ctest --test-dir "$dir" --no-tests=error --output-on-failure -R "$pool_tests"
    echo "The export, save and print tests again on 64 threads:"
    MOMIAO_THREADS=64 ctest --test-dir "$dir" --no-tests=error --output-on-failure \
        -j "$(nproc)" -R "$pool_tests"
fi

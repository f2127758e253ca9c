#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test. With CI=true the build
# uses AddressSanitizer and UndefinedBehaviorSanitizer and treats warnings as errors.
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

#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a libFuzzer target over its corpus and then `runs` new inputs from a
# fixed seed; the new inputs go to a temporary folder, the corpus is only read.
# Usage: run_fuzzer.sh <fuzzer> <corpus> <runs>
set -euo pipefail
fuzzer=$1 corpus=$2 runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Qt's own objects live to the end of the program: no leak checks.
ASAN_OPTIONS=detect_leaks=0 "$fuzzer" -seed=1 -runs="$runs" -max_len=4096 \
    -print_final_stats=1 "$work" "$corpus"

#!/bin/bash
# SPDX-License-Identifier: MIT
# momiao-info reads lines of many words under valgrind's memcheck: no error
# but Qt's own masked hash loads, which the suppression file explains.
# Usage: valgrind_info.sh <momiao-info> <lines> <suppressions>
set -euo pipefail
info=$1 lines=$2 suppressions=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! valgrind --error-exitcode=1 --num-callers=40 --suppressions="$suppressions" \
        --log-file="$log" "$info" --pinyin --text-file "$lines" >/dev/null; then
    cat "$log"
    exit 1
fi
# The suppression has to be what hid the reports: a run that never hashed a
# word would pass without it.
grep -q "qt6-aeshash-masked-load-of-a-short-string" <(valgrind -v --suppressions="$suppressions" \
    --log-file=/dev/stdout "$info" --pinyin --text-file "$lines" 2>/dev/null) ||
    { echo "the suppression was not used"; exit 1; }

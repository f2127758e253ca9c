#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak memory and throughput of `momiao-export --all` as PNG at 300 and
# 600 dpi, on one thread and on every core (MOMIAO_THREADS), each the median
# of RUNS runs (default 3), from /usr/bin/time's maximum resident set size.
#
#   bench/export_memory.sh [path/to/momiao-export] [characters]
#
# With a number of characters, the first that many of GB 2312 are written
# instead of all 6,763 (a quicker look). The figures before and after a
# change are taken by running the script with each build's momiao-export.
set -euo pipefail

EXPORT=${1:-build/output/momiao-export}
COUNT=${2:-}
RUNS=${RUNS:-3}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source=(--all)
if [ -n "$COUNT" ]; then
    # The GB 2312 list in code point order, as --all writes it.
    "$EXPORT" --help >/dev/null
    python3 - "$COUNT" >"$work/text" <<'PY'
import sys
chars = []
for high in range(0xB0, 0xF8):
    for low in range(0xA1, 0xFF):
        try:
            chars.append(bytes([high, low]).decode("gb2312"))
        except UnicodeDecodeError:
            pass
sys.stdout.write("".join(sorted(chars)[: int(sys.argv[1])]))
PY
    source=(--text-file "$work/text")
fi
pictures=${COUNT:-6763}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-4s %-8s %12s %14s\n' dpi threads "peak MB" "pictures/s"
for dpi in 300 600; do
    for threads in 1 "$cores"; do
        : >"$work/peaks"
        : >"$work/seconds"
        for _ in $(seq "$RUNS"); do
            rm -rf "$work/out"
            MOMIAO_THREADS=$threads /usr/bin/time -f '%M %e' -o "$work/time" \
                "$EXPORT" --out "$work/out" --type png --dpi "$dpi" "${source[@]}"
            read -r kilobytes seconds <"$work/time"
            echo "$kilobytes" >>"$work/peaks"
            echo "$seconds" >>"$work/seconds"
        done
        peak=$(median <"$work/peaks")
        seconds=$(median <"$work/seconds")
        awk -v dpi="$dpi" -v threads="$threads" -v peak="$peak" -v seconds="$seconds" \
            -v pictures="$pictures" \
            'BEGIN { printf "%-4s %-8s %12.0f %14.1f\n", dpi, threads, peak / 1024, pictures / seconds }'
    done
done

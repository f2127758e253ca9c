#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the whole momiao-copybook process making a PDF with every option of the
# Chinese copybook (笔顺, 笔画名称, 拼音格, 空心; 拼音格 and 空心 on worksheets),
# for 1,000, all 6,967 and
# 10,000 characters (the supported characters, repeated), as single characters,
# as words and as a 看拼音写词语 worksheet with answer pages, on one core
# (taskset) and on all of them. Prints one line per run: the wall time, the
# peak resident memory of the process and the number of pages.
#
#   bench/copybook_tool_times.sh [path/to/momiao-copybook] [runs]
#
# Each figure is the median of `runs` runs (default 3).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
COPYBOOK=${1:-$ROOT/build/copybook/momiao-copybook}
RUNS=${2:-3}
CORES=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every supported character, in the program's own lists.
{ iconv -f GBK -t UTF-8 "$ROOT/assets/data/kt6763"; cat "$ROOT/assets/data/kttgh"; } > "$work/all.txt"

python3 - "$COPYBOOK" "$RUNS" "$CORES" "$work" <<'EOF'
import os, resource, statistics, subprocess, sys, time

copybook, runs, cores, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
characters = open(os.path.join(work, "all.txt"), encoding="utf-8").read().strip()

def text_of(count, words):
    text = (characters * (count // len(characters) + 1))[:count]
    if not words:
        return text
    return " ".join(text[i:i + 2] for i in range(0, len(text), 2))

def pages_of(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if line.startswith("Pages:"):
            return int(line.split()[1])
    return 0

def one_run(arguments, one_core):
    command = (["taskset", "-c", "0"] if one_core else []) + arguments
    # Each run in a child of its own, so that its peak is its own.
    measure = ("import resource, subprocess, sys, time\n"
               "start = time.monotonic()\n"
               "status = subprocess.run(sys.argv[1:], stderr=subprocess.DEVNULL).returncode\n"
               "wall = time.monotonic() - start\n"
               "peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024\n"
               "print(status, wall, peak)\n")
    out = subprocess.run([sys.executable, "-c", measure] + command,
                         capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.split()
    if out[0] != "0":
        sys.exit("momiao-copybook failed: " + " ".join(command))
    return float(out[1]), float(out[2])

# Every option each content takes: a worksheet has its pinyin band and no
# stroke-order line.
kinds = [("chars", ["--stroke-names"]), ("words", ["--content", "words", "--stroke-names"]),
         ("pinyin-to-words", ["--content", "pinyin-to-words", "--answers"])]
every_option = ["--pinyin", "--hollow"]
print(f"{'content':16} {'characters':>10} {'cores':>5} {'pages':>6} {'seconds':>8} {'peak MB':>8}")
for name, content in kinds:
    for count in (1000, len(characters), 10000):
        path = os.path.join(work, f"{name}-{count}.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text_of(count, name != "chars"))
        pdf = os.path.join(work, "out.pdf")
        arguments = [copybook, "--text-file", path, "--out", pdf] + every_option + content
        for one_core in (True, False):
            results = [one_run(arguments, one_core) for _ in range(runs)]
            wall = statistics.median(r[0] for r in results)
            peak = statistics.median(r[1] for r in results)
            print(f"{name:16} {count:>10} {1 if one_core else cores:>5} {pages_of(pdf):>6} "
                  f"{wall:>8.2f} {peak:>8.0f}", flush=True)
EOF

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Stroke-order pictures (PNG, 300 dpi) as a scripter would make them from
# public stroke data, timed beside momiao-export's on the same characters,
# both on one core (taskset), in the same run.
#
# For each character: the stroke outlines of hanzi-writer-data 2.0.1 (fetched
# with `npm pack` into a temporary folder) written as one SVG of the
# tab's default sheet (eight cells a row, 225 pixels a cell at 300 dpi, the
# first k strokes black in cell k, on a transparent ground) and rendered by
# rsvg-convert. momiao-export then writes the same characters with
# `--type png`. Each figure is the best of `runs` runs.
#
#   bench/scripter_png_pipeline.sh [path/to/momiao-export] [runs]
#
# RSVG_CONVERT names another rsvg-convert.
set -euo pipefail

EXPORT=${1:-build/output/momiao-export}
RUNS=${2:-3}
RSVG_CONVERT=${RSVG_CONVERT:-rsvg-convert}

# 200 common characters of GB 2312 level one (the first 200 distinct of these).
CHARACTERS=的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学对可里后小么心多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头面公同三已老从动两长知民样现分将外但身些与高意进把法此实回二理美点月明其种声全工己话儿者向情部正名定女问力机给等几很业最间新什打便位因重被走电四第门相次东政海口使教西再平真听世气信北少关并内加化由却代军产入先山五太水万市眼体别处总才场师书比住员九笑性通目华报立马命张活难神数件安表原车白应路期叫死常提感金何更反合放做系计或司利受光王果亲界及今京务制解各任至清物台象记边共风战干接它许八特觉望直服毛林题建南度统色字请交爱让认算论百吃义科怎元社术结六功指思非流每青管夫连远资队跟带花快条院变联言权往展该领传近留红治决周保达办运武半候七必城父强步完革深区即求品士转量空甚众技轻程告江语英基派满式李息写呢识极令黄德收脸钱党倒未持取设始版双历越史商千片容研像找友孩站广改议形委早房音火际则首单据导影失拿网香似斯专石若兵弟谁校读志飞观争究包组造落视济喜离虽坏兴木众

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/hanzi_writer_data.sh"
fetch_hanzi_writer_data "$work"
data=$work/package
mkdir -p "$work/svg" "$work/scripter" "$work/ours"

# One SVG sheet per character, written before the clock starts.
python3 - "$data" "$work/svg" "$CHARACTERS" <<'PY'
import json, sys
data, folder = sys.argv[1], sys.argv[2]
characters = "".join(dict.fromkeys(sys.argv[3]))[:200]
open(f"{folder}/../text.txt", "w", encoding="utf-8").write(characters)
cell, per_row = 225, 8
for ch in characters:
    strokes = json.load(open(f"{data}/{ch}.json", encoding="utf-8"))["strokes"]
    rows = (len(strokes) + per_row - 1) // per_row
    width, height = cell * min(per_row, len(strokes)), cell * rows
    cells = []
    for k in range(1, len(strokes) + 1):
        x, y = (k - 1) % per_row * cell, (k - 1) // per_row * cell
        paths = "".join(f'<path d="{d}"/>' for d in strokes[:k])
        cells.append(f'<g transform="translate({x},{y}) scale({cell / 1024},{-cell / 1024}) '
                     f'translate(0,-900)">{paths}</g>')
    with open(f"{folder}/{ch}.svg", "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                  + "".join(cells) + "</svg>")
PY

now() { date +%s.%N; }
best() { # the smallest of the numbers on standard input
    sort -g | head -n 1
}
count=$(ls "$work/svg" | wc -l)

scripter=$(for ((run = 0; run < RUNS; run++)); do
    start=$(now)
    for svg in "$work"/svg/*.svg; do
        name=$(basename "$svg" .svg)
        taskset -c 0 "$RSVG_CONVERT" "$svg" -o "$work/scripter/$name.png"
    done
    end=$(now)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
done | best)

# Without a progress bar where the tool has one.
quiet=()
if "$EXPORT" --help | grep -q -- --quiet; then
    quiet=(--quiet)
fi
ours=$(for ((run = 0; run < RUNS; run++)); do
    start=$(now)
    MOMIAO_THREADS=1 taskset -c 0 "$EXPORT" "${quiet[@]}" --type png --dpi 300 \
        --text-file "$work/text.txt" --out "$work/ours"
    end=$(now)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
done | best)

bytes() { du -cb "$1"/*.png | tail -n 1 | cut -f 1; }
echo "$count characters at 300 dpi on one core"
awk -v t="$scripter" -v n="$count" -v b="$(bytes "$work/scripter")" 'BEGIN {
    printf "%-28s %6.2f s  %6.1f pictures/s  %6.1f kB mean\n", "SVG sheets + rsvg-convert", t, n / t, b / 1000 / n }'
awk -v t="$ours" -v n="$count" -v b="$(bytes "$work/ours")" -v s="$scripter" 'BEGIN {
    printf "%-28s %6.2f s  %6.1f pictures/s  %6.1f kB mean  (%.1fx)\n", "momiao-export --type png", t, n / t, b / 1000 / n, s / t }'

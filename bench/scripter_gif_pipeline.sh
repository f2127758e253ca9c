#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The animated GIFs a scripter would make from public stroke data, timed
# beside momiao-export's on the same 50 characters (the figures are quoted at
# the top of bench/AnimationExportBench.cpp).
#
# For each character: the stroke outlines of hanzi-writer-data 2.0.1 (fetched
# with `npm pack` into a temporary folder), one 400 x 400 frame per stroke
# (the first k strokes black, the rest light grey, on white) rendered from
# SVG by ImageMagick's convert, the frames put together by
# `convert -delay 80 -loop 0` (the last frame held 1.5 s), and that GIF again
# through `gifsicle -O2`. momiao-export then writes the same characters with
# `--animation gif --anim-size 400`, once as it is and once with `--steps`.
#
#   bench/scripter_gif_pipeline.sh [path/to/momiao-export]
#
# CONVERT and GIFSICLE name other copies of the two tools.
set -euo pipefail

EXPORT=${1:-build/output/momiao-export}
CONVERT=${CONVERT:-convert}
GIFSICLE=${GIFSICLE:-gifsicle}

# 50 common characters of GB 2312 (level one), 永 and 馨 among them.
CHARACTERS=的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学对可里永馨

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/hanzi_writer_data.sh"
fetch_hanzi_writer_data "$work"
data=$work/package

# Writes one SVG per stroke count of one character: frame-01.svg ... frame-NN.svg.
write_frames() {
    python3 - "$1" "$2" <<'PY'
import json, sys
source, folder = sys.argv[1], sys.argv[2]
strokes = json.load(open(source, encoding="utf-8"))["strokes"]
for shown in range(1, len(strokes) + 1):
    paths = "".join(
        f'<path d="{d}" fill="{"#000000" if i < shown else "#dddddd"}" stroke="none"/>'
        for i, d in enumerate(strokes))
    with open(f"{folder}/frame-{shown:02d}.svg", "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" '
                  'viewBox="0 0 1024 1024"><rect width="1024" height="1024" fill="#ffffff" stroke="none"/>'
                  f'<g transform="scale(1,-1) translate(0,-900)">{paths}</g></svg>')
PY
}

now() { date +%s.%N; }
sizes() { du -cb "$@" | tail -n 1 | cut -f 1; }
report() { # label seconds total_bytes files
    awk -v l="$1" -v t="$2" -v b="$3" -v n="$4" 'BEGIN {
        printf "%-40s %7.1f s  %8.1f kB total  %6.1f kB mean\n", l, t, b / 1000, b / 1000 / n }'
}

mkdir -p "$work/scripter" "$work/gifsicle" "$work/ours" "$work/ours-steps"
count=${#CHARACTERS}
render_seconds=0
gifsicle_seconds=0
for ((i = 0; i < count; i++)); do
    ch=${CHARACTERS:i:1}
    frames=$work/frames/$ch
    mkdir -p "$frames"
    start=$(now)
    write_frames "$data/$ch.json" "$frames"
    for svg in "$frames"/frame-*.svg; do
        "$CONVERT" -background white "$svg" -resize 400x400 "${svg%.svg}.png"
    done
    pngs=("$frames"/frame-*.png)
    last=$((${#pngs[@]} - 1))
    "$CONVERT" -delay 80 -loop 0 "${pngs[@]:0:last}" -delay 150 "${pngs[last]}" \
        "$work/scripter/$ch.gif"
    middle=$(now)
    "$GIFSICLE" -O2 "$work/scripter/$ch.gif" -o "$work/gifsicle/$ch.gif"
    end=$(now)
    render_seconds=$(awk -v a="$render_seconds" -v s="$start" -v e="$middle" 'BEGIN { print a + e - s }')
    gifsicle_seconds=$(awk -v a="$gifsicle_seconds" -v s="$middle" -v e="$end" 'BEGIN { print a + e - s }')
done

start=$(now)
"$EXPORT" --out "$work/ours" --animation gif --anim-size 400 "$CHARACTERS"
middle=$(now)
"$EXPORT" --out "$work/ours-steps" --animation gif --anim-size 400 --steps "$CHARACTERS"
end=$(now)

echo "$count characters: $CHARACTERS"
report "SVG frames + convert" "$render_seconds" "$(sizes "$work"/scripter/*.gif)" "$count"
report "  then gifsicle -O2 (its own time)" "$gifsicle_seconds" \
    "$(sizes "$work"/gifsicle/*.gif)" "$count"
report "momiao-export --animation gif" "$(awk -v s="$start" -v e="$middle" 'BEGIN { print e - s }')" \
    "$(sizes "$work"/ours/*.gif)" "$count"
report "momiao-export --animation gif --steps" "$(awk -v s="$middle" -v e="$end" 'BEGIN { print e - s }')" \
    "$(sizes "$work"/ours-steps/*.gif)" "$count"

#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs sound tests against a private PulseAudio server whose only sink is a
# null sink, records that sink's monitor and checks the recording is not
# silent. Usage: playback_recorded.sh <test program> <gtest filter>
set -euo pipefail
program=$1
filter=$2
skip=77

for tool in pulseaudio pactl parecord sox soxi; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed"
        exit $skip
    fi
done

dir=$(mktemp -d)
server_pid=
recorder_pid=
cleanup() {
    [[ -n $recorder_pid ]] && kill "$recorder_pid" 2>/dev/null
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
    wait
    rm -rf "$dir"
}
trap cleanup EXIT

# A server of our own, so a desktop session's sound is never touched.
export HOME=$dir XDG_RUNTIME_DIR=$dir PULSE_SERVER=unix:$dir/pulse.sock
unset PULSE_SINK
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --log-level=error --load="module-null-sink sink_name=momiao_null" \
    --load="module-native-protocol-unix socket=$dir/pulse.sock auth-anonymous=1" \
    >"$dir/pulseaudio.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "PulseAudio did not start:"
    cat "$dir/pulseaudio.log"
    exit 1
fi

parecord -d momiao_null.monitor --file-format=wav "$dir/recording.wav" &
recorder_pid=$!
sleep 0.3
MOMIAO_REQUIRE_AUDIO=1 "$program" --gtest_filter="$filter" | tee "$dir/tests.log"
grep -q '^\[       OK \]' "$dir/tests.log" || { echo "no test ran"; exit 1; }
sleep 0.5
kill -INT "$recorder_pid"
wait "$recorder_pid" || true
recorder_pid=

rms=$(sox "$dir/recording.wav" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
sox "$dir/recording.wav" "$dir/audible.wav" silence -l 1 0.01 1% -1 0.05 1%
echo "recorded $(soxi -D "$dir/recording.wav") s, of them audible $(soxi -D "$dir/audible.wav") s," \
    "RMS amplitude ${rms:-none}"
awk -v rms="${rms:-0}" 'BEGIN { exit !(rms > 0.01) }' || { echo "the recording is silent"; exit 1; }

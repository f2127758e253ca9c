#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and starts the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_program "$ROOT/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MESSAGE'
The program is built, but there is no display to show its window on.
Start it on a desktop, or on a virtual screen with:

    xvfb-run -a -s '-screen 0 1920x1080x24' ./scripts/run.sh
MESSAGE
    exit 2
fi

exec "$ROOT/build/app/momiao"

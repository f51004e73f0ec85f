#!/usr/bin/env bash
# Runs a test program on a private X server with German settings.
# Usage: unter_xvfb.sh <program> [arguments...]
set -euo pipefail
# shellcheck source=../../scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

ARBEIT="$(mktemp -d)"
XVFB_PID=""
aufraeumen() {
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

xvfb_starten "$ARBEIT" || exit 1
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY LC_ALL LC_NUMERIC LC_TIME
export LANG=de_DE.UTF-8
"$@"

#!/usr/bin/env bash
# Starts the built program on a private X server and a private D-Bus session
# with the accessibility bus, and reads and drives it over AT-SPI as a
# screen reader would (e2e_zugang.py).
# Usage: e2e_zugang.sh <executable>
set -euo pipefail
# shellcheck source=../../scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

PROGRAMM="$1"
SKRIPT="$(cd "$(dirname "$0")" && pwd)/e2e_zugang.py"
ARBEIT="$(mktemp -d)"
XVFB_PID=""
aufraeumen() {
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

xvfb_starten "$ARBEIT" || exit 1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LC_NUMERIC LC_TIME
export LANG=de_DE.UTF-8
# Qt's bridge registers on the accessibility bus without waiting for a
# desktop to switch accessibility on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The Debian pyatspi belongs to the system's Python.
dbus-run-session -- /usr/bin/python3 "$SKRIPT" "$PROGRAMM" "$ARBEIT"

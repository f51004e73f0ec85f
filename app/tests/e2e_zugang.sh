#!/usr/bin/env bash
# Starts the built program on a private X server and a private D-Bus session
# with the accessibility bus, and reads and drives it over AT-SPI as a
# screen reader would (e2e_zugang.py).
# Usage: e2e_zugang.sh <executable>
set -euo pipefail
# shellcheck source=../../scripts/lib/e2e.sh
source "$(dirname "$0")/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
SKRIPT="$(cd "$(dirname "$0")" && pwd)/e2e_zugang.py"

e2e_beginnen
# Qt's bridge registers on the accessibility bus without waiting for a
# desktop to switch accessibility on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The Debian pyatspi belongs to the system's Python.
dbus-run-session -- /usr/bin/python3 "$SKRIPT" "$PROGRAMM" "$ARBEIT"

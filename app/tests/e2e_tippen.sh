#!/usr/bin/env bash
# The built program on a private X server, typed into with real keys
# (e2e_tippen.py): dates, times and entries as people type them.
# Usage: e2e_tippen.sh <executable> <version>
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/xvfb.sh
source "$HIER/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/warten.sh
source "$HIER/../../scripts/lib/warten.sh"

PROGRAMM="$1"
TITEL="oee-rechner  V.$2"
ARBEIT="$(mktemp -d)"
XVFB_PID=""
PROGRAMM_PID=""

aufraeumen() {
    [[ -n "$PROGRAMM_PID" ]] && kill "$PROGRAMM_PID" 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

fehler() {
    echo "FEHLER: $*" >&2
    [[ -f "$ARBEIT/programm.log" ]] && sed 's/^/  programm: /' "$ARBEIT/programm.log" >&2
    exit 1
}

xvfb_starten "$ARBEIT" || fehler "kein X-Server"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LC_NUMERIC LC_TIME
export LANG=de_DE.UTF-8

"$PROGRAMM" >"$ARBEIT/programm.log" 2>&1 &
PROGRAMM_PID=$!

INFO="$(warte_auf_fenster "$TITEL" 30 "$PROGRAMM_PID")" || fehler "kein Fenster"
X="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$INFO")"
Y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$INFO")"
# The form's client area is the window's lower 588 rows, below the menu bar.
HOEHE="$(sed -n 's/^ *Height: *//p' <<<"$INFO")"
Y=$((Y + HOEHE - 588))
python3 "$HIER/e2e_tippen.py" "$X" "$Y" || fehler "Eingaben nicht wie getippt"
kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"

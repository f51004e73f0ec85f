#!/usr/bin/env bash
# The built program on a private X server, typed into with real keys
# (e2e_tippen.py): dates, times and entries as people type them.
# Usage: e2e_tippen.sh <executable> <version>
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

e2e_beginnen
e2e_starten "$1"
INFO="$(warte_auf_fenster "oee-rechner  V.$2" 30 "$PROGRAMM_PID")" || fehler "kein Fenster"
read -r X Y <<<"$(formular_ecke "$INFO")"
python3 "$HIER/e2e_tippen.py" "$X" "$Y" || fehler "Eingaben nicht wie getippt"
kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"

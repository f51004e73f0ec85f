#!/usr/bin/env bash
# The source tree keeps its house rules (scripts/lib/aufbau-pruefen.py), and
# the check finds a loop, a folder used from below and a long file in a
# small sample tree.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
PRUEFEN="$HIER/../lib/aufbau-pruefen.py"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0

if python3 "$PRUEFEN" "$HIER/../.."; then
    echo "PASS: Quellbaum ohne Schleifen, Schichten eingehalten, keine Datei über 500 Zeilen"
else
    echo "FAIL: Quellbaum verletzt die Regeln (oben)"
    FEHLER=1
fi

mkdir -p "$ARBEIT/window" "$ARBEIT/report"
printf '#include "window/B.h"\n' >"$ARBEIT/window/A.cpp"
printf '#pragma once\n' >"$ARBEIT/window/A.h"
printf '#include "window/A.h"\n' >"$ARBEIT/window/B.cpp"
printf '#pragma once\n' >"$ARBEIT/window/B.h"
printf '#include "window/A.h"\n' >"$ARBEIT/report/C.cpp"
seq 501 | sed 's#^#// #' >"$ARBEIT/report/D.cpp"
AUSGABE="$(python3 "$PRUEFEN" "$ARBEIT")"
for erwartet in "Schleife: window/A -> window/B -> window/A" \
    "report/C bindet window/A ein" "report/D.cpp: 501 Zeilen"; do
    if grep -qF "$erwartet" <<<"$AUSGABE"; then
        echo "PASS: Probe meldet \"$erwartet\""
    else
        echo "FAIL: Probe meldet nicht \"$erwartet\"; Ausgabe: $AUSGABE"
        FEHLER=1
    fi
done
exit "$FEHLER"

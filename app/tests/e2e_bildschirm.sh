#!/usr/bin/env bash
# The window on a small screen: starts a private X server with the given
# screen and Qt scale factor, checks that the built program's window lies
# fully on the screen and can be resized, then runs the window test that
# reaches "Berechnen" on the same screen.
# Usage: e2e_bildschirm.sh <executable> <window test> <screen WxHxD> <scale factor>
set -euo pipefail
# shellcheck source=../../scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/warten.sh
source "$(dirname "$0")/../../scripts/lib/warten.sh"

PROGRAMM="$1"
FENSTERTEST="$2"
BILDSCHIRM="$3"
FAKTOR="$4"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"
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

xvfb_starten "$ARBEIT" "$BILDSCHIRM" || fehler "kein X-Server"
unset LC_ALL LC_NUMERIC LC_TIME WAYLAND_DISPLAY
export LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$FAKTOR"

"$PROGRAMM" >"$ARBEIT/programm.log" 2>&1 &
PROGRAMM_PID=$!

INFO="$(warte_auf_fenster "$TITEL" 30 "$PROGRAMM_PID")" || fehler "kein Fenster mit dem Titel \"$TITEL\""

wert() { sed -n "s/^ *$1: *//p" <<<"$2"; }
WURZEL="$(xwininfo -root)"
X="$(wert "Absolute upper-left X" "$INFO")"
Y="$(wert "Absolute upper-left Y" "$INFO")"
B="$(wert Width "$INFO")"
H="$(wert Height "$INFO")"
SB="$(wert Width "$WURZEL")"
SH="$(wert Height "$WURZEL")"
echo "Fenster ${B}x${H} bei ${X},${Y} auf ${SB}x${SH} (Faktor $FAKTOR)"
((X >= 0 && Y >= 0 && X + B <= SB && Y + H <= SH)) || fehler "das Fenster ragt über den Bildschirm"

FENSTER_ID="$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$INFO")"
HINWEISE="$(xprop -id "$FENSTER_ID" WM_NORMAL_HINTS)"
MINIMUM="$(sed -n 's/.*minimum size: //p' <<<"$HINWEISE")"
MAXIMUM="$(sed -n 's/.*maximum size: //p' <<<"$HINWEISE")"
[[ "$MINIMUM" != "$MAXIMUM" ]] || fehler "feste Größe $MINIMUM: das Fenster lässt sich nicht anpassen"

kill "$PROGRAMM_PID"
wait "$PROGRAMM_PID" 2>/dev/null || true
PROGRAMM_PID=""

"$FENSTERTEST" || fehler "der Fenstertest auf diesem Bildschirm schlug fehl"

#!/usr/bin/env bash
# The window on a small screen: starts a private X server with the given
# screen and a window manager that frames windows, and the Qt scale factor;
# checks that the built program's window lies fully on the screen, frame
# and title bar included, and can be resized, then runs the window test
# that reaches "Berechnen" on the same screen.
# Usage: e2e_bildschirm.sh <executable> <window test> <screen WxHxD> <scale factor>
set -euo pipefail
# shellcheck source=../../scripts/lib/e2e.sh
source "$(dirname "$0")/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
FENSTERTEST="$2"
E2E_BILDSCHIRM="$3"
FAKTOR="$4"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"

e2e_beginnen
# Openbox, as a desktop has one: it puts a title bar above the window.
openbox --sm-disable >"$ARBEIT/openbox.log" 2>&1 &
WM_PID=$!
wm_beenden() { kill "$WM_PID" 2>/dev/null; }
e2e_nachher wm_beenden
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$WM_PID" 2>/dev/null || fehler "openbox hat sich beendet: $(cat "$ARBEIT/openbox.log")"
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fehler "openbox meldet sich nicht"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$FAKTOR"

e2e_starten "$PROGRAMM"

INFO="$(warte_auf_fenster "$TITEL" 30 "$PROGRAMM_PID")" || fehler "kein Fenster mit dem Titel \"$TITEL\""

wert() { sed -n "s/^ *$1: *//p" <<<"$2"; }
WURZEL="$(xwininfo -root)"
SB="$(wert Width "$WURZEL")"
SH="$(wert Height "$WURZEL")"
FENSTER_ID="$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$INFO")"
# The frame around it: left, right, top, bottom, as the window manager says.
# The program fits it once it knows it, so wait until it lies on the screen.
RAHMEN_OK=""
for _ in $(seq 1 50); do
    INFO="$(xwininfo -id "$FENSTER_ID")"
    X="$(wert "Absolute upper-left X" "$INFO")"
    Y="$(wert "Absolute upper-left Y" "$INFO")"
    B="$(wert Width "$INFO")"
    H="$(wert Height "$INFO")"
    RAENDER="$(xprop -id "$FENSTER_ID" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')"
    IFS=, read -r RL RR RO RU <<<"${RAENDER:-0,0,0,0}"
    RX=$((X - RL))
    RY=$((Y - RO))
    RB=$((B + RL + RR))
    RH=$((H + RO + RU))
    if [[ -n "$RAENDER" ]] && ((RX >= 0 && RY >= 0 && RX + RB <= SB && RY + RH <= SH)); then
        RAHMEN_OK=1
        break
    fi
    sleep 0.1
done
echo "Fenster ${B}x${H} bei ${X},${Y} auf ${SB}x${SH} (Faktor $FAKTOR)"
echo "Rahmen ${RB}x${RH} bei ${RX},${RY} (Ränder links, rechts, oben, unten: ${RAENDER:-keine})"
[[ -n "$RAENDER" ]] || fehler "die Fensterverwaltung nennt keinen Rahmen"
((RO > 0)) || fehler "keine Titelleiste über dem Fenster"
[[ -n "$RAHMEN_OK" ]] || fehler "der Rahmen ragt über den Bildschirm"

HINWEISE="$(xprop -id "$FENSTER_ID" WM_NORMAL_HINTS)"
MINIMUM="$(sed -n 's/.*minimum size: //p' <<<"$HINWEISE")"
MAXIMUM="$(sed -n 's/.*maximum size: //p' <<<"$HINWEISE")"
[[ "$MINIMUM" != "$MAXIMUM" ]] || fehler "feste Größe $MINIMUM: das Fenster lässt sich nicht anpassen"

kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"
e2e_beenden

"$FENSTERTEST" || fehler "der Fenstertest auf diesem Bildschirm schlug fehl"

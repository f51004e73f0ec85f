#!/usr/bin/env bash
# Starts the built program on a private X server, waits for its window,
# checks caption and size and saves a screenshot of the screen.
# Usage: e2e_window.sh <executable> <screenshot.png>
set -euo pipefail
# shellcheck source=../../scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

PROGRAMM="$1"
BILD="$2"
TITEL="oee-rechner  V.6.1.0.7"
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# German settings, as the program's users have them. Through LANG only:
# Qt takes its locale from it, while an LC_ALL naming a locale the C library
# lacks keeps Xlib from connecting.
unset LC_ALL LC_NUMERIC LC_TIME
export LANG=de_DE.UTF-8

"$PROGRAMM" >"$ARBEIT/programm.log" 2>&1 &
PROGRAMM_PID=$!

# Wait until a window with exactly this caption is mapped and viewable.
INFO=""
for _ in $(seq 1 300); do
    kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"
    if INFO="$(xwininfo -name "$TITEL" 2>/dev/null)" && grep -q "IsViewable" <<<"$INFO"; then
        break
    fi
    INFO=""
    sleep 0.1
done
[[ -n "$INFO" ]] || fehler "kein Fenster mit dem Titel \"$TITEL\"; Fenster: $(xwininfo -root -tree | grep '"')"
echo "Fenster gefunden: $TITEL"

BREITE="$(sed -n 's/^ *Width: //p' <<<"$INFO")"
HOEHE="$(sed -n 's/^ *Height: //p' <<<"$INFO")"
# The client area is 1289 x 588; the menu bar above it adds one line of text.
[[ "$BREITE" == 1289 && "$HOEHE" -gt 588 && "$HOEHE" -le 640 ]] ||
    fehler "Größe ${BREITE}x${HOEHE}, erwartet 1289 x (588 + Menüleiste)"

# The desktop matches the window to its entry by the class.
FENSTER_ID="$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$INFO")"
KLASSE="$(xprop -id "$FENSTER_ID" WM_CLASS)"
[[ "$KLASSE" == 'WM_CLASS(STRING) = "oee-rechner", "oee-rechner"' ]] || fehler "Klasse: $KLASSE"
xprop -id "$FENSTER_ID" WM_NORMAL_HINTS | grep -q "minimum size: 1289 by $HOEHE" ||
    fehler "keine feste Mindestgröße"
xprop -id "$FENSTER_ID" WM_NORMAL_HINTS | grep -q "maximum size: 1289 by $HOEHE" ||
    fehler "keine feste Höchstgröße"

# Once mapped, the window paints on its first expose; take pictures until
# two in a row agree, so the saved one shows the finished window.
VORHER=""
for _ in $(seq 1 50); do
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$ARBEIT/bild.png" 2>/dev/null
    JETZT="$(md5sum <"$ARBEIT/bild.png")"
    [[ "$JETZT" == "$VORHER" ]] && break
    VORHER="$JETZT"
    sleep 0.2
done
mkdir -p "$(dirname "$BILD")"
cp "$ARBEIT/bild.png" "$BILD"
echo "Bildschirmfoto: $BILD"

kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"

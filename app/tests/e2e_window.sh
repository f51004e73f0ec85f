#!/usr/bin/env bash
# Starts the built program on a private X server, waits for its window,
# checks caption and size and saves a screenshot of the screen.
# Usage: e2e_window.sh <executable> <screenshot.png>
set -euo pipefail
# shellcheck source=../../scripts/lib/e2e.sh
source "$(dirname "$0")/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
BILD="$2"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"

# German settings, as the program's users have them.
e2e_beginnen
e2e_starten "$PROGRAMM"

# Wait until a window with exactly this caption is mapped and viewable.
INFO="$(warte_auf_fenster "$TITEL" 30 "$PROGRAMM_PID")" || fehler "kein Fenster mit dem Titel \"$TITEL\""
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

# Once mapped, the window paints on its first expose; the saved picture is
# the settled screen, which shows the finished window.
warte_auf_ruhiges_bild "$ARBEIT/bild.ppm" 20 || fehler "kein ruhiges Bild vom Fenster"
mkdir -p "$(dirname "$BILD")"
pnmtopng "$ARBEIT/bild.ppm" >"$BILD"
echo "Bildschirmfoto: $BILD"

kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"

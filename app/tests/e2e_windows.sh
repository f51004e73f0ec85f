#!/usr/bin/env bash
# The Windows program under Wine in a real window on a private X server: its
# caption proves the version resource is read through the Windows API, the
# four rings show their start colours, an entry typed with real keys
# followed by a click on "Berechnen" changes the chart, and a baseline noted
# with Ctrl+M shows its changes in green and red. Then on Wine's own
# 1366 x 768 desktop at 120 dpi, too small for the window: its frame, title
# bar included, lies on that desktop.
# Usage: e2e_windows.sh <oee-rechner.exe> <folder for the screenshots>
# Wine's settings (WINEPREFIX ...) come from scripts/lib/wine.sh.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
BILDER="$2"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"
mkdir -p "$BILDER"

e2e_beginnen
e2e_wine_beginnen
e2e_starten wine "$PROGRAMM"

INFO="$(warte_auf_fenster "$TITEL" 60 "$PROGRAMM_PID")" || fehler "kein Fenster mit dem Titel \"$TITEL\""
echo "Fenster gefunden: $TITEL"
# Wine hands the window class's icon (the .exe's IDI_ICON1) to the desktop.
FENSTER_ID="$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$INFO")"
xprop -id "$FENSTER_ID" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fehler "kein Programmsymbol am Fenster"
read -r X Y <<<"$(formular_ecke "$INFO")"

warte_auf_ruhiges_bild "$ARBEIT/vorher.ppm" 30 || fehler "kein ruhiges Bild vom Fenster"
pnmtopng "$ARBEIT/vorher.ppm" >"$BILDER/windows-start.png"
python3 "$HIER/e2e_ringe.py" farben "$ARBEIT/vorher.ppm" "$X" "$Y" gelb gelb gruen rot ||
    fehler "Ringe nicht in ihren Startfarben (Bild: $BILDER/windows-start.png)"

# Rüstzeiten: click into the field, replace its text, leave it with Tab;
# then click "Berechnen". Positions are the form's, in client coordinates.
# Wine takes the events in the order they come, so each step waits only for
# the screen to show it.
xdotool mousemove $((X + 364)) $((Y + 206)) click 1
xdotool key ctrl+a
xdotool type --delay 50 "400"
xdotool key Tab
warte_auf_ruhiges_bild "$ARBEIT/eingabe.ppm" 30 bild_anders "$ARBEIT/vorher.ppm" "$ARBEIT/eingabe.ppm" ||
    fehler "die Eingabe erscheint nicht im Fenster"
xdotool mousemove $((X + 1195)) $((Y + 527)) click 1
# Until the chart shows the evaluation; the check below says it if never.
warte_auf_ruhiges_bild "$ARBEIT/nachher.ppm" 30 \
    python3 "$HIER/e2e_ringe.py" geaendert "$ARBEIT/vorher.ppm" "$ARBEIT/nachher.ppm" "$X" "$Y" || true
pnmtopng "$ARBEIT/nachher.ppm" >"$BILDER/windows-berechnet.png"
python3 "$HIER/e2e_ringe.py" geaendert "$ARBEIT/vorher.ppm" "$ARBEIT/nachher.ppm" "$X" "$Y" ||
    fehler "das Diagramm hat sich nach \"Berechnen\" nicht geändert (Bilder in $BILDER)"
kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"
echo "Ringe in Startfarben, Diagramm nach \"Berechnen\" geändert"

# Dates, times and entries typed with real keys, read back through the copy.
python3 "$HIER/e2e_tippen.py" "$X" "$Y" || fehler "Eingaben nicht wie getippt"
kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"

# A baseline: 100 minutes of set-up, F9, Ctrl+M; then 200 minutes and F9
# make VF worse (red) and LF better (green) beside the factors.
ruestzeit_berechnen() {
    xdotool mousemove $((X + 364)) $((Y + 206)) click 1
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    xdotool key F9
}
ruestzeit_berechnen 100
warte_auf_ruhiges_bild "$ARBEIT/hundert.ppm" 30 || fehler "kein ruhiges Bild nach F9"
xdotool key ctrl+m
ruestzeit_berechnen 200
warte_auf_ruhiges_bild "$ARBEIT/vergleich.ppm" 30 \
    python3 "$HIER/e2e_ringe.py" aenderungen "$ARBEIT/vergleich.ppm" "$X" "$Y" rot gruen || true
pnmtopng "$ARBEIT/vergleich.ppm" >"$BILDER/windows-vergleich.png"
python3 "$HIER/e2e_ringe.py" aenderungen "$ARBEIT/vergleich.ppm" "$X" "$Y" rot gruen ||
    fehler "VF nicht rot, LF nicht grün gegenüber dem Vergleich (Bild: $BILDER/windows-vergleich.png)"
echo "Vergleich: VF rot, LF grün"

# Wine's desktop draws the frames itself; each window is an X window of the
# frame's size, a child of the desktop's. The display's resolution is read
# when the prefix starts, so it is set with the prefix shut down.
e2e_beenden
wine_befristet wineserver -k 2>/dev/null || true
wine_begrenzt "$ARBEIT/wine.log" wineserver -w || fehler "Wine endet nicht"
wine_begrenzt "$ARBEIT/wine.log" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f ||
    fehler "120 dpi nicht eingestellt"
wine_begrenzt "$ARBEIT/wine.log" wineserver -w || fehler "Wine endet nicht"
e2e_starten wine explorer /desktop=oee,1366x768 "$(wine_pfad "$PROGRAMM")"

RAHMEN=""
LETZTER=""
for _ in $(seq 1 600); do
    kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm auf Wines Desktop hat sich beendet"
    # "<id> "<title>": (...)  WxH+X+Y  +AX+AY", relative to the desktop.
    JETZT="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$TITEL\"" | head -n1 |
        sed -n 's/.*  \([0-9]*x[0-9]*[-+][-0-9]*[-+][-0-9]*\)  .*/\1/p' | sed 's/+-/-/g' || true)"
    # Settled once two looks a moment apart agree.
    if [[ -n "$JETZT" && "$JETZT" == "$LETZTER" ]]; then
        RAHMEN="$JETZT"
        break
    fi
    LETZTER="$JETZT"
    sleep 0.2
done
[[ -n "$RAHMEN" ]] || fehler "kein Fenster \"$TITEL\" auf Wines Desktop; Fenster: $(xwininfo -root -tree | grep '"')"
if [[ ! "$RAHMEN" =~ ^([0-9]+)x([0-9]+)([-+][0-9]+)([-+][0-9]+)$ ]]; then
    fehler "unlesbare Lage des Fensters: $RAHMEN"
fi
RB="${BASH_REMATCH[1]}"
RH="${BASH_REMATCH[2]}"
RX=$((BASH_REMATCH[3]))
RY=$((BASH_REMATCH[4]))
echo "Rahmen unter Wine (1366x768, 120 dpi): ${RB}x${RH} bei ${RX},${RY}"
# The title bar lies on the desktop. The window's rectangle includes the
# resize borders that Windows counts as invisible (as Wine reports them too):
# only these may lie beyond the left, right and bottom edge.
UNSICHTBAR=8
((RY >= 0)) || fehler "die Titelleiste liegt über Wines Desktop: ${RB}x${RH} bei ${RX},${RY}"
((RX >= -UNSICHTBAR && RX + RB <= 1366 + UNSICHTBAR && RY + RH <= 768 + UNSICHTBAR)) ||
    fehler "der Rahmen ragt über Wines Desktop: ${RB}x${RH} bei ${RX},${RY}"
# At 120 dpi the content is wider than the desktop: the frame takes its width,
# up to the rounding of scaled frame margins (unscaled it would be ~1295).
((RB >= 1350)) || fehler "das Fenster nimmt nicht die Breite des Desktops ein: ${RB}x${RH}"

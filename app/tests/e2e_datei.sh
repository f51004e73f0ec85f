#!/usr/bin/env bash
# The built program on a private X server with a .oee file as its argument:
# the caption names the file and the chart shows the file's evaluation. With
# a broken file: its message, the caption without a file and the chart of the
# start figures.
# Usage: e2e_datei.sh <executable> <folder for screenshots>
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
BILDER="$2"
KOPF="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"

fenster() { warte_auf_fenster "$1" 30 "$PROGRAMM_PID" || fehler "kein Fenster \"$1\""; }

foto() { warte_auf_ruhiges_bild "$1" 30 || fehler "kein ruhiges Bild"; }

# The chart's check takes the upper-left corner of the form's client area.
ringe() {
    local info="$1" bild="$2" x y
    shift 2
    read -r x y <<<"$(formular_ecke "$info")"
    python3 "$HIER/e2e_ringe.py" farben "$bild" "$x" "$y" "$@"
}

e2e_beginnen
mkdir -p "$BILDER"

# A line without losses: every factor 100 %, every ring green.
cat >"$ARBEIT/Linie 2.oee" <<'JSON'
{
  "Format": "OEE-Rechner",
  "Version": 1,
  "Startzeitpunkt": "2026-12-13T06:00",
  "Endezeitpunkt": "2026-12-14T06:00",
  "Auftragszeit": 960, "Unterbrechungszeit": 0, "Ruestzeit": 0, "Stoerzeit": 0,
  "GezaehlteMenge": 86400, "AusschussVorSensor": 0, "AusschussNachSensor": 0, "Liefermenge": 86400,
  "Maschinentakt": 90, "Standardtakt": 90
}
JSON
e2e_starten "$PROGRAMM" "$ARBEIT/Linie 2.oee"
INFO="$(fenster "$KOPF – Linie 2.oee")"
echo "Fenster mit Datei: $KOPF – Linie 2.oee"
foto "$ARBEIT/datei.ppm"
pnmtopng "$ARBEIT/datei.ppm" >"$BILDER/datei.png"
ringe "$INFO" "$ARBEIT/datei.ppm" gruen gruen gruen gruen ||
    fehler "Ringe zeigen nicht die Auswertung der Datei (Bild: $BILDER/datei.png)"
echo "Diagramm zeigt die Datei"
e2e_beenden

# A broken file: the message box, and the start figures under it.
printf '{"Format": "OEE-Rechner", "Version": 1, "Auftragszeit": -960}' >"$ARBEIT/kaputt.oee"
e2e_starten "$PROGRAMM" "$ARBEIT/kaputt.oee"
fenster "$KOPF" >/dev/null
# The message box has the program's name as its caption, as has Qt's hidden
# leader window: the box is the one of the program's class that is viewable.
box() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "oee-rechner": ("oee-rechner".*/\1/p'); do
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && echo "$id" && return 0
    done
    return 0
}
BOX_ID=""
for _ in $(seq 1 300); do
    BOX_ID="$(box)"
    [[ -n "$BOX_ID" ]] && break
    sleep 0.1
done
[[ -n "$BOX_ID" ]] || fehler "keine Meldung zur kaputten Datei; Fenster: $(xwininfo -root -tree | grep '"')"
echo "Meldung zur kaputten Datei"
xdotool windowfocus --sync "$BOX_ID" key Return
for _ in $(seq 1 50); do
    [[ -z "$(box)" ]] && break
    sleep 0.1
done
[[ -z "$(box)" ]] || fehler "die Meldung schließt nicht mit Return"
INFO="$(fenster "$KOPF")"
foto "$ARBEIT/kaputt.ppm"
pnmtopng "$ARBEIT/kaputt.ppm" >"$BILDER/kaputt.png"
ringe "$INFO" "$ARBEIT/kaputt.ppm" gelb gelb gruen rot ||
    fehler "Ringe nicht in ihren Startfarben (Bild: $BILDER/kaputt.png)"
echo "Startzahlen nach der kaputten Datei"
e2e_beenden

#!/usr/bin/env bash
# The Windows program under Wine saves, opens and exports through its real
# file dialogs, to a file named outside every ANSI code page: "Speichern
# unter" writes "Łódź 生产线 3.oee" with the figure typed before, "Öffnen"
# reads it back, "Als PDF exportieren" writes a sheet set in the regular
# face, embedded. Paths go into the dialogs through the clipboard, as a user
# pastes them.
# Usage: e2e_windows_dateien.sh <oee-rechner.exe>
# Wine's settings (WINEPREFIX ...) come from scripts/lib/wine.sh.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
KOPF="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"
NAME="Łódź 生产线 3.oee"

e2e_beginnen
e2e_wine_beginnen

fenster() { warte_auf_fenster "$1" 60 "$PROGRAMM_PID" >/dev/null || fehler "kein Fenster \"$1\""; }

# The dialog titled $1 takes the Windows path of $2 as its file name. Wine
# gives a dialog's inner parts its title too: the visible one counts.
im_dialog() {
    local _
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && break
        kill -0 "$PROGRAMM_PID" 2>/dev/null || fehler "das Programm hat sich beendet"
        sleep 0.2
    done
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || fehler "kein Dialog \"$1\""
    printf '%s' "$(wine_pfad "$2")" | xclip -selection clipboard
    xdotool key ctrl+a ctrl+v Return
}

e2e_starten wine "$PROGRAMM"
INFO="$(warte_auf_fenster "$KOPF" 60 "$PROGRAMM_PID")" || fehler "kein Fenster \"$KOPF\""
read -r X Y <<<"$(formular_ecke "$INFO")"

# Rüstzeiten 100, then Speichern unter.
xdotool mousemove $((X + 364)) $((Y + 206)) click 1
xdotool key ctrl+a
xdotool type --delay 50 "100"
xdotool key Tab
warte_auf_ruhiges_bild "$ARBEIT/getippt.ppm" 30 || fehler "kein ruhiges Bild nach der Eingabe"
xdotool key ctrl+shift+s
im_dialog "Speichern unter" "$ARBEIT/$NAME"
fenster "$KOPF – $NAME"
grep -q '"Ruestzeit": 100' "$ARBEIT/$NAME" || fehler "die Datei hält nicht die getippten 100: $(cat "$ARBEIT/$NAME")"
echo "gespeichert: $NAME"

# A new evaluation (nothing to ask: just saved), then the file opened again.
xdotool key ctrl+n
fenster "$KOPF"
xdotool key ctrl+o
im_dialog "Öffnen" "$ARBEIT/$NAME"
fenster "$KOPF – $NAME"
xdotool key ctrl+shift+c
KOPIE=""
for _ in $(seq 50); do
    KOPIE="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$KOPIE" == *Rüstzeiten* ]] && break
    sleep 0.2
done
grep -Eq 'Rüstzeiten[^0-9]*100' <<<"$KOPIE" || fehler "geöffnet, aber Rüstzeiten nicht 100: $KOPIE"
echo "geöffnet: $NAME"

# The sheet: the rows' regular face (and a fallback for the CJK name), every
# font embedded, none bold; the file's name in its head.
xdotool key ctrl+p
im_dialog "Als PDF exportieren" "$ARBEIT/Blatt.pdf"
for _ in $(seq 100); do
    [[ -s "$ARBEIT/Blatt.pdf" ]] && break
    sleep 0.2
done
[[ -s "$ARBEIT/Blatt.pdf" ]] || fehler "kein PDF geschrieben"
# pdffonts: two header lines, then one line per font, "emb" the fifth column
# from the right.
SCHRIFTEN="$(pdffonts "$ARBEIT/Blatt.pdf" | tail -n +3)"
grep -q Regular <<<"$SCHRIFTEN" || fehler "keine reguläre Schrift im PDF: $SCHRIFTEN"
! grep -qi bold <<<"$SCHRIFTEN" || fehler "das PDF setzt fett: $SCHRIFTEN"
! awk '$(NF-4) != "yes"' <<<"$SCHRIFTEN" | grep -q . || fehler "nicht eingebettet: $SCHRIFTEN"
pdftotext "$ARBEIT/Blatt.pdf" - | grep -qF "Datei: $NAME" || fehler "der Dateiname fehlt im PDF"
echo "PDF: $(awk '{print $1}' <<<"$SCHRIFTEN" | paste -sd ' ')"

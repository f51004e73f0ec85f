#!/usr/bin/env bash
# The built program writes reports from the command line, without a window
# and without a display: a week of two lines' shifts and a broken file,
# grouped by day, as CSV, as an Excel workbook and as PDF, read back by
# Python (its csv module, openpyxl) as a spreadsheet would, and by poppler's
# tools, and checked against the
# figures worked out from the generated files, under German settings. And what
# cannot be written ends with exit code 1 and one German line on stderr,
# the old file untouched.
# Usage: e2e_bericht.sh <executable> [wine]
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
WINE="${2:-}"

if [[ -n "$WINE" ]]; then
    e2e_beginnen
    e2e_wine_beginnen
else
    e2e_ordner
fi
# No display of any kind: the program picks its offscreen platform itself.
# German settings, decimal comma included.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
deutsches_locale_sicherstellen
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
# Debian's Python, with openpyxl, whatever else PATH offers.
PYTHON=/usr/bin/python3

pfad() { if [[ -n "$WINE" ]]; then wine_pfad "$1"; else printf '%s' "$1"; fi; }
# oee_rechner <args...>: the program, its stdout and stderr into ARBEIT.
oee_rechner() {
    local rc=0
    if [[ -n "$WINE" ]]; then
        wine_befristet wine "$PROGRAMM" "$@" >"$ARBEIT/aus.txt" 2>"$ARBEIT/fehler.txt" || rc=$?
    else
        timeout 120 "$PROGRAMM" "$@" >"$ARBEIT/aus.txt" 2>"$ARBEIT/fehler.txt" || rc=$?
    fi
    return "$rc"
}

ORDNER="$ARBEIT/Woche 50"
"$PYTHON" "$HIER/woche.py" "$ORDNER" >"$ARBEIT/erwartet.json"

oee_rechner --help || fehler "--help endete mit $?"
grep -q '^Aufruf: oee-rechner' "$ARBEIT/aus.txt" || fehler "--help ohne Aufruf: $(cat "$ARBEIT/aus.txt")"

for art in csv xlsx pdf; do
    oee_rechner --verlauf "$(pfad "$ORDNER")" --gruppe tag --ausgabe "$(pfad "$ARBEIT/KW50.$art")" ||
        fehler "$art: Rückgabewert $?; $(cat "$ARBEIT/fehler.txt")"
    grep -q 'nicht gelesen: .*kaputt\.OEE' "$ARBEIT/fehler.txt" ||
        fehler "$art: die kaputte Datei fehlt auf stderr: $(cat "$ARBEIT/fehler.txt")"
    "$PYTHON" "$HIER/bericht_pruefen.py" "$ARBEIT/erwartet.json" "$ARBEIT/KW50.$art" ||
        fehler "KW50.$art stimmt nicht"
done

# One evaluation, as the main window's workbook.
EINE="Linie 1/07-Früh.oee"
oee_rechner "$(pfad "$ORDNER/$EINE")" --ausgabe "$(pfad "$ARBEIT/eine.xlsx")" ||
    fehler "eine Auswertung: Rückgabewert $?; $(cat "$ARBEIT/fehler.txt")"
"$PYTHON" "$HIER/bericht_pruefen.py" "$ARBEIT/erwartet.json" "$ARBEIT/eine.xlsx" "$EINE" ||
    fehler "eine.xlsx stimmt nicht"

# Nothing to write: exit 1, one German line, an old file left as it was.
mkdir "$ARBEIT/leer"
echo alt >"$ARBEIT/alt.csv"
fehlschlag() { # <what> <args...>
    local was="$1" rc=0
    shift
    oee_rechner "$@" || rc=$?
    ((rc == 1)) || fehler "$was: Rückgabewert $rc statt 1"
    [[ "$(grep -c . "$ARBEIT/fehler.txt")" == 1 ]] ||
        fehler "$was: nicht genau eine Zeile auf stderr: $(cat "$ARBEIT/fehler.txt")"
    echo "$was: $(cat "$ARBEIT/fehler.txt")"
}
fehlschlag "unbekannte Art" --verlauf "$(pfad "$ORDNER")" --ausgabe "$(pfad "$ARBEIT/KW50.txt")"
fehlschlag "keine Auswertung" --verlauf "$(pfad "$ARBEIT/leer")" --ausgabe "$(pfad "$ARBEIT/alt.csv")"
fehlschlag "kaputte Datei" "$(pfad "$ORDNER/kaputt.OEE")" --ausgabe "$(pfad "$ARBEIT/alt.csv")"
fehlschlag "kein Ordner" --verlauf "$(pfad "$ORDNER")" --ausgabe "$(pfad "$ARBEIT/fehlt/KW50.csv")"
[[ "$(cat "$ARBEIT/alt.csv")" == alt ]] || fehler "die alte Datei wurde verändert"
[[ ! -e "$ARBEIT/KW50.txt" ]] || fehler "KW50.txt wurde geschrieben"
echo "Berichte von der Befehlszeile: in Ordnung"

#!/usr/bin/env bash
# The built program started with --verlauf on a generated folder, a week of
# two lines' shifts and a broken file, grouped by day: the series window
# appears with every file, and its copy (Ctrl+Shift+C, read from the X
# clipboard) holds a sum row per day and a "Gesamt" row whose quantity and
# OEE are the ones worked out here from the generated figures.
# Usage: e2e_verlauf.sh <executable> [wine]
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
WINE="${2:-}"

e2e_beginnen
[[ -n "$WINE" ]] && e2e_wine_beginnen
# Writes the files and prints the expected Gesamt figures.
ERWARTET="$(python3 "$HIER/woche.py" "$ARBEIT/Woche 50" | python3 -c '
import json, sys
g = json.load(sys.stdin)["gesamt"]
oee = "%.1f %%" % (g["OEE"] * 100)
print(g["Gesamtmenge"], oee.replace(".", ","))')"
read -r MENGE OEE <<<"$ERWARTET"
echo "erwartet: Gesamtmenge $MENGE, OEE $OEE"

ORDNER="$ARBEIT/Woche 50"
if [[ -n "$WINE" ]]; then
    e2e_starten wine "$PROGRAMM" --verlauf "$(wine_pfad "$ORDNER")" --gruppe tag
else
    e2e_starten "$PROGRAMM" --verlauf "$ORDNER" --gruppe tag
fi
TITEL="OEE-Verlauf – 29 Auswertungen"
warte_auf_fenster "$TITEL" 90 "$PROGRAMM_PID" >/dev/null || fehler "kein Fenster \"$TITEL\""
echo "Fenster: $TITEL"
FENSTER="$(xdotool search --onlyvisible --name "^$TITEL\$" | head -n1)"
KOPIE=""
for _ in $(seq 50); do
    xdotool windowfocus --sync "$FENSTER" key ctrl+shift+c 2>/dev/null || true
    KOPIE="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$KOPIE" == *Gesamt* ]] && break
    sleep 0.2
done
printf '%s' "$KOPIE" >"$ARBEIT/kopie.txt"
python3 - "$MENGE" "$OEE" "$ARBEIT/kopie.txt" <<'PY' || fehler "die Kopie stimmt nicht: $KOPIE"
import sys
menge, oee = sys.argv[1], sys.argv[2]
text = open(sys.argv[3], encoding="utf-8").read()
zeilen = [z.split("\t") for z in text.replace("\r", "").split("\n") if z]
kopf = zeilen[0]
assert kopf[:6] == ["Datei", "Linie", "Schicht", "Von", "Bis", "Kalenderzeit"], kopf
assert kopf[-1] == "Hinweis", kopf
tage = [z[0] for z in zeilen if z[0].startswith("Summe ")]
assert tage == [f"Summe {t:02d}.12.2026" for t in range(7, 14)], tage
assert sum(1 for z in zeilen[1:] if z[0].endswith(".oee")) == 28
kaputt = [z for z in zeilen if z[0] == "kaputt.OEE"]
assert len(kaputt) == 1 and kaputt[0][-1], kaputt
gesamt = zeilen[-1]
assert gesamt[0] == "Gesamt", gesamt
assert gesamt[kopf.index("Gesamtmenge")] == menge, (gesamt, menge)
assert gesamt[kopf.index("OEE")] == oee, (gesamt, oee)
print("Kopie: 7 Tagessummen, Gesamt", menge, "Stück, OEE", oee)
PY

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
mkdir -p "$ARBEIT/Woche 50/Linie 1" "$ARBEIT/Woche 50/Linie 2"
# Writes the files and prints the expected Gesamt figures.
ERWARTET="$(python3 - "$ARBEIT/Woche 50" <<'PY'
import json, sys
ordner = sys.argv[1]
produktion = betrieb = nutzung = gutmenge = 0.0
menge = 0
for linie in (1, 2):
    for tag in range(7, 14):
        for schicht, stunde in (("Früh", 6), ("Spät", 14)):
            stoer = 10 * linie + tag
            gezaehlt = 20000 + 100 * tag + linie
            vor, nach, takt = 200 + tag, 100, 60
            datei = {"Format": "OEE-Rechner", "Version": 1,
                     "Linie": f"Linie {linie}", "Schicht": schicht,
                     "Startzeitpunkt": f"2026-12-{tag:02d}T{stunde:02d}:00",
                     "Endezeitpunkt": f"2026-12-{tag:02d}T{stunde + 8:02d}:00",
                     "Auftragszeit": 450, "Unterbrechungszeit": 30, "Ruestzeit": 20,
                     "Stoerzeit": stoer, "GezaehlteMenge": gezaehlt,
                     "AusschussVorSensor": vor, "AusschussNachSensor": nach,
                     "Liefermenge": 0, "Maschinentakt": takt, "Standardtakt": takt}
            name = f"{ordner}/Linie {linie}/{tag:02d}-{schicht}.oee"
            with open(name, "w", encoding="utf-8") as f:
                json.dump(datei, f, ensure_ascii=False)
            # The evaluation by hand: times in minutes, rates per minute.
            b = 450 - 30
            p = b - 20 - stoer
            gesamt = gezaehlt + vor
            n = gesamt / takt
            g = (gezaehlt - nach) / takt
            betrieb += b; produktion += p; nutzung += n; gutmenge += g; menge += gesamt
open(f"{ordner}/kaputt.OEE", "w").write("{")
oee = (produktion / betrieb) * (nutzung / produktion) * (gutmenge / nutzung)
print(menge, f"{oee * 100:.1f}".replace(".", ",") + " %")
PY
)"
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

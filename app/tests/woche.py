"""Writes a week of generated shifts as .oee files, and works out by hand
what the series over them must sum to.

Usage: woche.py FOLDER  - writes FOLDER/Linie 1 and FOLDER/Linie 2 (two
shifts a day from 07.12. to 13.12.2026 each) and FOLDER/kaputt.OEE (not
JSON), and prints the expected figures as JSON: the Gesamt row's quantity,
times and factors, the days' quantities, the losses, and each file's line,
shift, start, quantity and OEE.
"""
import json
import os
import sys


def schreiben(ordner):
    summe = {"Betriebszeit": 0.0, "Produktionszeit": 0.0, "Nutzungszeit": 0.0,
             "Gutmengenzeit": 0.0, "Gesamtmenge": 0, "Stoerzeit": 0.0, "Ruestzeit": 0.0,
             "Ausschusszeit": 0.0}
    tage = {}
    dateien = {}
    for linie in (1, 2):
        os.makedirs(f"{ordner}/Linie {linie}", exist_ok=True)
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
                summe["Betriebszeit"] += b
                summe["Produktionszeit"] += p
                summe["Nutzungszeit"] += n
                summe["Gutmengenzeit"] += g
                summe["Gesamtmenge"] += gesamt
                summe["Stoerzeit"] += stoer
                summe["Ruestzeit"] += 20
                summe["Ausschusszeit"] += n - g
                tage[f"{tag:02d}.12.2026"] = tage.get(f"{tag:02d}.12.2026", 0) + gesamt
                dateien[f"Linie {linie}/{tag:02d}-{schicht}.oee"] = {
                    "Linie": f"Linie {linie}", "Schicht": schicht, "Gesamtmenge": gesamt,
                    "Von": f"2026-12-{tag:02d}T{stunde:02d}:00",
                    "OEE": (p / b) * (n / p) * (g / n)}
    with open(f"{ordner}/kaputt.OEE", "w", encoding="utf-8") as f:
        f.write("{")
    summe["VF"] = summe["Produktionszeit"] / summe["Betriebszeit"]
    summe["LF"] = summe["Nutzungszeit"] / summe["Produktionszeit"]
    summe["QF"] = summe["Gutmengenzeit"] / summe["Nutzungszeit"]
    summe["OEE"] = summe["VF"] * summe["LF"] * summe["QF"]
    return {"gesamt": summe, "tage": tage, "dateien": 28, "datei": dateien}


if __name__ == "__main__":
    print(json.dumps(schreiben(sys.argv[1])))

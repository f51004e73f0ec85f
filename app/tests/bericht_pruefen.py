"""Reads a report the program wrote, as a spreadsheet or a person would, and
checks it against the figures woche.py worked out.

Usage: bericht_pruefen.py ERWARTET.json DATEI.csv
Exits non-zero with the first difference.
"""
import csv
import io
import json
import re
import sys

SPALTEN = ["Datei", "Linie", "Schicht", "Von", "Bis", "Kalenderzeit", "Auftragszeit",
           "Betriebszeit", "Störzeit", "Rüstzeit", "Produktionszeit",
           "Geschwindigkeitsverluste", "Stockungsverluste", "Nutzungszeit", "Ausschusszeit",
           "Gutmengenzeit", "Gesamtmenge", "Gutstückmenge", "VF", "LF", "QF", "OEE", "Hinweis"]
FAKTOREN = ("VF", "LF", "QF", "OEE")


def gleich(ist, soll, toleranz, was):
    assert abs(ist - soll) <= toleranz, f"{was}: {ist} statt {soll}"


def csv_pruefen(erwartet, pfad):
    roh = open(pfad, "rb").read()
    assert roh.startswith(b"\xef\xbb\xbf"), "keine Byte-Order-Mark"
    zeilen = list(csv.reader(io.StringIO(roh.decode("utf-8-sig"), newline=""), delimiter=";"))
    # Every record ends in CR LF (a line break inside a quoted field is the
    # field's own).
    assert roh.endswith(b"\r\n") and roh.count(b"\r\n") == len(zeilen), "Zeilenende ohne CR LF"
    kopf = zeilen[0]
    assert kopf == [s + " [%]" if s in FAKTOREN else s for s in SPALTEN], kopf
    spalte = {name: i for i, name in enumerate(kopf)}
    zahl = re.compile(r"^-?\d+(,\d{1,2})?$")
    zeit = re.compile(r"^\d\d\.\d\d\.\d{4} \d\d:\d\d$")
    for z in zeilen[1:]:
        assert len(z) == len(SPALTEN), z
        for name in SPALTEN[5:-1]:
            wert = z[spalte[name + " [%]" if name in FAKTOREN else name]]
            assert wert == "" or zahl.match(wert), f"{z[0]}: {name} = {wert!r}"
        for name in ("Von", "Bis"):
            assert z[spalte[name]] == "" or zeit.match(z[spalte[name]]), z
    wert = lambda z, name: float(z[spalte[name]].replace(",", "."))
    dateien = [z for z in zeilen[1:] if z[0].endswith(".oee")]
    assert len(dateien) == erwartet["dateien"], len(dateien)
    kaputt = [z for z in zeilen if z[0] == "kaputt.OEE"]
    assert len(kaputt) == 1 and kaputt[0][-1] and not any(kaputt[0][5:-1]), kaputt
    tage = {z[0][len("Summe "):]: int(z[spalte["Gesamtmenge"]])
            for z in zeilen if z[0].startswith("Summe ")}
    assert tage == erwartet["tage"], tage
    gesamt = zeilen[-1]
    soll = erwartet["gesamt"]
    assert gesamt[0] == "Gesamt", gesamt
    assert int(gesamt[spalte["Gesamtmenge"]]) == soll["Gesamtmenge"], gesamt
    for name in ("Betriebszeit", "Produktionszeit", "Störzeit", "Rüstzeit"):
        gleich(wert(gesamt, name), soll[name.replace("ö", "oe").replace("ü", "ue")], 0.005, name)
    for name in FAKTOREN:
        gleich(wert(gesamt, name + " [%]"), soll[name] * 100, 0.005, name)
    print(f"CSV: {len(zeilen) - 1} Zeilen, {len(tage)} Tagessummen, Gesamt "
          f"{soll['Gesamtmenge']} Stück, OEE {gesamt[spalte['OEE [%]']]} %")


if __name__ == "__main__":
    erwartet = json.load(open(sys.argv[1], encoding="utf-8"))
    datei = sys.argv[2]
    if datei.lower().endswith(".csv"):
        csv_pruefen(erwartet, datei)
    else:
        sys.exit(f"unbekannte Art: {datei}")

"""Reads a report the program wrote, as a spreadsheet or a person would, and
checks it against the figures woche.py worked out.

Usage: bericht_pruefen.py ERWARTET.json DATEI.csv|DATEI.xlsx|DATEI.pdf
       bericht_pruefen.py ERWARTET.json DATEI.xlsx NAME.oee  (one evaluation)
Exits non-zero with the first difference. The workbook is read with
openpyxl, an independent reader; the PDF with poppler's tools.
"""
import csv
import datetime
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


def xlsx_pruefen(erwartet, pfad):
    import openpyxl
    mappe = openpyxl.load_workbook(pfad)
    assert mappe.sheetnames == ["Verlauf", "Verluste", "Nicht gelesen"], mappe.sheetnames
    assert (mappe.properties.creator or "").startswith("OEE-Rechner "), mappe.properties.creator
    blatt = mappe["Verlauf"]
    zeilen = list(blatt.iter_rows())
    assert [z.value for z in zeilen[0]] == SPALTEN, [z.value for z in zeilen[0]]
    assert blatt.freeze_panes == "A2", blatt.freeze_panes
    assert blatt.auto_filter.ref == f"A1:W{len(zeilen)}", blatt.auto_filter.ref
    spalte = {name: i for i, name in enumerate(SPALTEN)}
    namen = [z[0].value for z in zeilen[1:]]
    breite = blatt.column_dimensions["A"].width
    assert breite >= max(len(n) for n in namen), (breite, namen)
    for z in zeilen[1:]:
        for name in ("Von", "Bis"):
            zelle = z[spalte[name]]
            assert zelle.value is None or isinstance(zelle.value, datetime.datetime), zelle.value
        for name in SPALTEN[5:-1]:
            zelle = z[spalte[name]]
            assert zelle.value is None or isinstance(zelle.value, (int, float)), (name, zelle.value)
            if name in FAKTOREN and zelle.value is not None:
                assert zelle.number_format == "0.0 %", zelle.number_format
                assert 0 < zelle.value <= 1, (name, zelle.value)
    wert = lambda z, name: z[spalte[name]].value
    assert sum(1 for n in namen if n.endswith(".oee")) == erwartet["dateien"]
    tage = {z[0].value[len("Summe "):]: wert(z, "Gesamtmenge")
            for z in zeilen if str(z[0].value).startswith("Summe ")}
    assert tage == erwartet["tage"], tage
    gesamt, soll = zeilen[-1], erwartet["gesamt"]
    assert gesamt[0].value == "Gesamt" and gesamt[0].font.b, gesamt[0].value
    assert wert(gesamt, "Gesamtmenge") == soll["Gesamtmenge"], wert(gesamt, "Gesamtmenge")
    for name in ("Betriebszeit", "Produktionszeit", "Störzeit", "Rüstzeit"):
        gleich(wert(gesamt, name), soll[name.replace("ö", "oe").replace("ü", "ue")], 1e-9, name)
    for name in FAKTOREN:
        gleich(wert(gesamt, name), soll[name], 1e-12, name)
    assert wert(gesamt, "Von") == datetime.datetime(2026, 12, 7, 6, 0), wert(gesamt, "Von")

    verluste = list(mappe["Verluste"].iter_rows(values_only=True))
    assert verluste[0] == ("Verlust", "Minuten", "Anteil", "Kumuliert"), verluste[0]
    rang = verluste[1:]
    assert sorted(r[0] for r in rang) == sorted(["Störungen", "Rüsten", "Stockungen",
                                                "Geschwindigkeit", "Ausschuss"]), rang
    assert [r[1] for r in rang] == sorted((r[1] for r in rang), reverse=True), rang
    minuten = {r[0]: r[1] for r in rang}
    gleich(minuten["Störungen"], soll["Stoerzeit"], 1e-9, "Störungen")
    gleich(minuten["Rüsten"], soll["Ruestzeit"], 1e-9, "Rüsten")
    gleich(minuten["Ausschuss"], soll["Ausschusszeit"], 1e-9, "Ausschuss")
    gleich(sum(r[2] for r in rang), 1, 1e-9, "Anteile")
    gleich(rang[-1][3], 1, 1e-9, "Kumuliert")

    nicht = list(mappe["Nicht gelesen"].iter_rows(values_only=True))
    assert nicht[0] == ("Datei", "Grund") and len(nicht) == 2, nicht
    assert nicht[1][0].replace("\\", "/").endswith("/kaputt.OEE") and nicht[1][1], nicht[1]
    print(f"Arbeitsmappe: {len(zeilen) - 1} Zeilen, {len(tage)} Tagessummen, Gesamt "
          f"{soll['Gesamtmenge']} Stück, OEE {wert(gesamt, 'OEE'):.4f}; Verluste: "
          + ", ".join(f"{r[0]} {r[1]:.0f} min" for r in rang))


def pdf_pruefen(erwartet, pfad):
    import subprocess
    lauf = lambda *befehl: subprocess.run(befehl, check=True, capture_output=True,
                                          text=True).stdout
    info = lauf("pdfinfo", pfad)
    assert re.search(r"Page size:\s+841\.89 x 595\.28 pts \(A4\)", info) or \
        re.search(r"Page size:\s+842 x 595", info), info
    seiten = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    assert seiten >= 2, info
    text = lauf("pdftotext", "-layout", pfad, "-")
    for teil in ["OEE-Verlauf", "Gruppiert nach Tag", "Gesamt", "Störungen",
                 f"Seite {seiten} von {seiten}"] + [f"Summe {t}" for t in erwartet["tage"]]:
        assert teil in text, f"{teil!r} fehlt im PDF"
    assert text.count("OEE-Verlauf") >= seiten, "nicht jede Seite trägt die Überschrift"
    schriften = lauf("pdffonts", pfad).splitlines()[2:]
    assert schriften and all(" yes " in z.split("  ", 1)[1] for z in schriften), schriften
    print(f"PDF: {seiten} Seiten A4 quer, {len(erwartet['tage'])} Tagessummen, "
          f"{len(schriften)} eingebettete Schrift(en)")


def auswertung_pruefen(erwartet, pfad, name):
    import openpyxl
    soll = erwartet["datei"][name]
    mappe = openpyxl.load_workbook(pfad)
    assert mappe.sheetnames == ["Auswertung"], mappe.sheetnames
    zeilen = list(mappe["Auswertung"].iter_rows())
    assert [z.value for z in zeilen[0]] == ["Bezeichnung", "Wert", "Einheit"], zeilen[0]
    zeile = {z[0].value: z for z in zeilen[1:]}
    assert zeile["Linie"][1].value == soll["Linie"], zeile["Linie"][1].value
    assert zeile["Schicht"][1].value == soll["Schicht"], zeile["Schicht"][1].value
    von = zeile["Betrachtungszeitraum von"][1]
    assert von.value == datetime.datetime.fromisoformat(soll["Von"]), von.value
    assert zeile["Gesamtmenge"][1].value == soll["Gesamtmenge"], zeile["Gesamtmenge"][1].value
    assert zeile["Gesamtmenge"][2].value == "Stück", zeile["Gesamtmenge"][2].value
    oee = zeile["OEE"][1]
    assert oee.number_format == "0.0 %", oee.number_format
    gleich(oee.value, soll["OEE"], 1e-12, "OEE")
    print(f"Arbeitsmappe einer Auswertung: {len(zeilen) - 1} Zeilen, Gesamtmenge "
          f"{soll['Gesamtmenge']} Stück, OEE {oee.value:.4f}")


if __name__ == "__main__":
    erwartet = json.load(open(sys.argv[1], encoding="utf-8"))
    datei = sys.argv[2]
    if len(sys.argv) > 3:
        auswertung_pruefen(erwartet, datei, sys.argv[3])
    elif datei.lower().endswith(".csv"):
        csv_pruefen(erwartet, datei)
    elif datei.lower().endswith(".xlsx"):
        xlsx_pruefen(erwartet, datei)
    elif datei.lower().endswith(".pdf"):
        pdf_pruefen(erwartet, datei)
    else:
        sys.exit(f"unbekannte Art: {datei}")

#!/usr/bin/python3
"""Reads the chart out of a screenshot (binary PPM) of the main window.

farben <bild.ppm> <x> <y> <farbe>*4: each of the four rings (VF, LF, QF, OEE)
is mostly drawn in the named colour (gelb, gruen, rot).
geaendert <vorher.ppm> <nachher.ppm> <x> <y>: the chart area differs.
aenderungen <bild.ppm> <x> <y> <farbe>*2: under VF and under LF, in the box
"Kennziffern", the change against the baseline is written in the named
colour (gruen or rot).
x, y: the window's upper-left corner on the screen.
"""
import sys

# The rings' squares in window coordinates (left, top, right, bottom), as the
# chart panel lays them out at the form's size: VF, LF and QF in a row, OEE
# below the middle one.
RINGE = [(690, 290, 805, 405), (902, 290, 1017, 405), (1117, 290, 1232, 405), (902, 425, 1017, 540)]
DIAGRAMM = (640, 16, 1288, 568)
# Under the fields VF and LF in the box "Kennziffern", to the box's bottom.
AENDERUNGEN = [(40, 545, 125, 570), (150, 545, 235, 570)]
FARBEN = {"gelb": (255, 255, 0), "gruen": (0, 255, 0), "rot": (255, 0, 0)}


def lesen(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    felder = []
    pos = 0
    while len(felder) < 4:
        while daten[pos:pos + 1].isspace():
            pos += 1
        if daten[pos:pos + 1] == b"#":
            pos = daten.index(b"\n", pos)
            continue
        ende = pos
        while not daten[ende:ende + 1].isspace():
            ende += 1
        felder.append(daten[pos:ende])
        pos = ende
    if felder[0] != b"P6" or int(felder[3]) != 255:
        sys.exit(f"{pfad}: kein 8-Bit-PPM")
    breite, hoehe = int(felder[1]), int(felder[2])
    return breite, hoehe, daten[pos + 1:]


def zaehlen(bild, kasten, x, y):
    breite, _, pixel = bild
    anzahl = {}
    links, oben, rechts, unten = kasten
    for py in range(y + oben, y + unten):
        zeile = py * breite
        for px in range(x + links, x + rechts):
            i = 3 * (zeile + px)
            farbe = tuple(pixel[i:i + 3])
            anzahl[farbe] = anzahl.get(farbe, 0) + 1
    return anzahl


def farben(pfad, x, y, erwartet):
    bild = lesen(pfad)
    gut = True
    for nummer, (kasten, name) in enumerate(zip(RINGE, erwartet), 1):
        anzahl = zaehlen(bild, kasten, x, y)
        rein = {n: anzahl.get(f, 0) for n, f in FARBEN.items()}
        haupt = max(rein, key=rein.get)
        print(f"Ring {nummer}: {rein} -> {haupt}, erwartet {name}")
        gut &= haupt == name and rein[haupt] > 200
    return gut


def geaendert(vorher, nachher, x, y):
    a, b = zaehlen(lesen(vorher), DIAGRAMM, x, y), zaehlen(lesen(nachher), DIAGRAMM, x, y)
    unterschied = sum(abs(a.get(f, 0) - b.get(f, 0)) for f in set(a) | set(b))
    print(f"Pixel mit anderer Farbe im Diagramm: {unterschied}")
    return unterschied > 100


def textfarbe(farbe, name):
    """Antialiased text: the pixels clearly of the colour, not grey."""
    r, g, b = farbe
    if name == "gruen":
        return g >= 80 and g - max(r, b) >= 50
    return r >= 120 and r - max(g, b) >= 70


def aenderungen(pfad, x, y, erwartet):
    bild = lesen(pfad)
    gut = True
    for kasten, name in zip(AENDERUNGEN, erwartet):
        anzahl = zaehlen(bild, kasten, x, y)
        treffer = {n: sum(a for f, a in anzahl.items() if textfarbe(f, n)) for n in ("gruen", "rot")}
        print(f"Änderung bei {kasten}: {treffer}, erwartet {name}")
        anders = "rot" if name == "gruen" else "gruen"
        gut &= treffer[name] >= 10 and treffer[anders] == 0
    return gut


if __name__ == "__main__":
    if sys.argv[1] == "aenderungen":
        ok = aenderungen(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:7])
    elif sys.argv[1] == "farben":
        ok = farben(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:9])
    else:
        ok = geaendert(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
    sys.exit(0 if ok else 1)

#!/usr/bin/env python3
"""Checks the house rules of the source tree: no unit (a header with its
source) takes part in an include loop, each folder includes only the folders
below it, and no production source is over 500 lines. Prints one German line
per finding and exits 1 when there is one.
Usage: aufbau-pruefen.py [source root]"""
import os, re, sys

wurzel = sys.argv[1] if len(sys.argv) > 1 else "."
ordner = ["rtl", "calc", "version", "platform", "chart", "oeefile", "report", "series", "window", "app"]
einbinden = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
kanten = {}
fehler = []
for o in ordner:
    for pfad, unter, dateien in os.walk(os.path.join(wurzel, o)):
        if "tests" in os.path.relpath(pfad, wurzel).split(os.sep):
            continue
        for d in dateien:
            if not d.endswith((".h", ".cpp")):
                continue
            voll = os.path.join(pfad, d)
            rel = os.path.relpath(voll, wurzel)
            einheit = os.path.splitext(rel)[0]
            text = open(voll, encoding="utf-8").read()
            zeilen = text.count("\n")
            if zeilen > 500:
                fehler.append(f"{rel}: {zeilen} Zeilen (höchstens 500)")
            for ziel in einbinden.findall(text):
                if ziel.startswith("ui_"):
                    continue
                z = os.path.splitext(ziel)[0]
                if not os.path.exists(os.path.join(wurzel, ziel)):
                    # a header of the per-platform folder on the include path
                    continue
                if z != einheit:
                    kanten.setdefault(einheit, set()).add(z)
# the folders' order: each may use only those named for it
darf = {
    "rtl": set(), "calc": {"rtl"}, "version": {"rtl"}, "platform": {"rtl"},
    "chart": {"platform", "rtl"}, "oeefile": {"calc", "platform", "rtl"},
    "report": {"calc", "oeefile", "chart", "platform", "rtl"},
    "series": {"calc", "oeefile", "report", "platform", "rtl", "chart"},
}
darf["window"] = set(ordner) - {"window", "app"}
darf["app"] = set(ordner) - {"app"}
for u, ziele in sorted(kanten.items()):
    von = u.split("/")[0]
    for z in sorted(ziele):
        nach = z.split("/")[0]
        if nach != von and nach not in darf[von]:
            fehler.append(f"{u} bindet {z} ein: {von}/ darf {nach}/ nicht verwenden")
# include loops
farbe = {}
stapel = []
def besuchen(u):
    farbe[u] = 1
    stapel.append(u)
    for v in sorted(kanten.get(u, ())):
        if farbe.get(v) == 1:
            fehler.append("Schleife: " + " -> ".join(stapel[stapel.index(v):] + [v]))
        elif not farbe.get(v):
            besuchen(v)
    stapel.pop()
    farbe[u] = 2
for u in sorted(kanten):
    if not farbe.get(u):
        besuchen(u)
for f in fehler:
    print(f)
sys.exit(1 if fehler else 0)

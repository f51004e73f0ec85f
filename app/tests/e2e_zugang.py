"""The running program over AT-SPI: the menu bar with its menus, the chart's
rings and bars with their names, values and descriptions, before and after an
evaluation that the keyboard starts with F9, and with a baseline noted by
Ctrl+M. Usage: e2e_zugang.py <executable> <work folder>"""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAMM, ARBEIT = sys.argv[1], sys.argv[2]


def fehler(text):
    print("FEHLER: " + text, file=sys.stderr)
    log = os.path.join(ARBEIT, "programm.log")
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as datei:
            for zeile in datei:
                print("  programm: " + zeile.rstrip(), file=sys.stderr)
    sys.exit(1)


def warten(bedingung, was, sekunden=20.0):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    fehler("nicht erreicht: " + was)


def anwendung():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "oee-rechner":
            return app
    return None


def suchen(wurzel, rolle, name):
    return pyatspi.findDescendant(wurzel, lambda a: a is not None and a.getRole() == rolle
                                  and a.name == name)


def ring(app, name):
    knoten = suchen(app, pyatspi.ROLE_PROGRESS_BAR, name)
    if knoten is None:
        fehler("kein Ring " + name)
    return knoten.queryValue().currentValue, knoten.description


def balken(app, name):
    knoten = suchen(app, pyatspi.ROLE_IMAGE, name)
    return None if knoten is None else knoten.description


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


with open(os.path.join(ARBEIT, "programm.log"), "w", encoding="utf-8") as log:
    programm = subprocess.Popen([PROGRAMM], stdout=log, stderr=subprocess.STDOUT)
try:
    app = warten(anwendung, "das Programm auf dem Accessibility-Bus")
    panel = warten(lambda: suchen(app, pyatspi.ROLE_CHART, "OEE-Diagramm"), "Panel OEE-Diagramm")
    print("gefunden:", panel.name, "mit", panel.childCount, "Kindern")

    wert, text = ring(app, "Verfügbarkeit")
    if abs(wert - 520 * 100 / 900) > 1e-6 or text != "57,8 %":
        fehler(f"Verfügbarkeit beim Start: {wert} / {text}")
    for name, erwartet in (("Geschwindigkeit", "56,7 %"), ("Qualität", "89,8 %"),
                           ("OEE", "29,4 %")):
        if ring(app, name)[1] != erwartet:
            fehler(f"{name}: {ring(app, name)}")
    if balken(app, "Rüsten") != "Rüsten=200 min.":
        fehler("Balken Rüsten: " + str(balken(app, "Rüsten")))

    # Type a new set-up time into its field and press F9 there.
    feld = pyatspi.findDescendant(app, lambda a: a is not None
                                  and a.getRole() == pyatspi.ROLE_TEXT
                                  and a.name.startswith("Rüstzeiten"))
    if feld is None:
        fehler("kein Feld Rüstzeiten")
    x, y, b, h = feld.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + b // 2), str(y + h // 2), "click", "1")
    warten(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED), "Fokus im Feld Rüstzeiten")
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "100")
    xdotool("key", "F9")

    warten(lambda: ring(app, "Verfügbarkeit")[1] == "68,9 %", "Verfügbarkeit 68,9 %")
    wert = ring(app, "Verfügbarkeit")[0]
    if abs(wert - 620 * 100 / 900) > 1e-6:
        fehler(f"Wert der Verfügbarkeit nach F9: {wert}")
    warten(lambda: balken(app, "Rüsten") == "Rüsten=100 min.", "Balken Rüsten=100 min.")
    print("nach F9: Verfügbarkeit", wert, ring(app, "Verfügbarkeit")[1], "- Balken",
          balken(app, "Rüsten"))

    # The menu bar names its menus; Alt+D, with the focus
    # still in the field, shows the entries of "Datei".
    leiste = warten(lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_BAR), "die Menüleiste")
    menues = [leiste.getChildAtIndex(i).name for i in range(leiste.childCount)]
    if menues != ["Datei", "Bearbeiten", "Auswertung", "Hilfe"]:
        fehler("Menüs: " + repr(menues))
    xdotool("key", "alt+d")

    def eintraege():
        gezeigt = []
        pyatspi.findAllDescendants(app, lambda a: a is not None
                                   and a.getRole() == pyatspi.ROLE_MENU_ITEM
                                   and a.getState().contains(pyatspi.STATE_SHOWING)
                                   and a.getIndexInParent() >= 0
                                   and a.parent.getRole() != pyatspi.ROLE_MENU_BAR
                                   and gezeigt.append(a.name))
        return gezeigt
    erwartet = ["Neu", "Öffnen…", "Speichern", "Speichern unter…", "Als PDF exportieren…",
                "Als Excel-Tabelle speichern…", "Eigenschaften…", "Beenden"]
    warten(lambda: eintraege() == erwartet, "die Einträge von Datei, gezeigt: "
           + repr(eintraege()))
    xdotool("key", "Escape", "Escape")
    warten(lambda: not eintraege(), "das Menü Datei geschlossen")
    print("Menüleiste:", ", ".join(menues), "- Datei:", ", ".join(erwartet))

    # Ctrl+Shift+C: another X client reads both formats from the clipboard.
    xdotool("key", "ctrl+shift+c")

    def auswahl(format_):
        lauf = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", format_],
                              capture_output=True, timeout=10, check=False)
        return lauf.stdout.decode("utf-8", errors="replace") if lauf.returncode == 0 else ""

    text = warten(lambda: auswahl("text/plain;charset=utf-8") or auswahl("UTF8_STRING"),
                  "Text in der Zwischenablage")
    zeilen = text.split("\r\n")
    if zeilen[0] != "OEE-Rechner " + os.environ["OEE_VERSION"] or "Rüstzeiten\t100\tmin" not in zeilen \
            or "VF\t68,9 %" not in zeilen:
        fehler("Text der Zwischenablage: " + repr(text))
    html = auswahl("text/html")
    if "<table>" not in html or "<td>68,9 %</td>" not in html:
        fehler("HTML der Zwischenablage: " + repr(html))
    print("Zwischenablage:", len(zeilen) - 1, "Zeilen Text, HTML-Tabelle")

    # Ctrl+M notes this evaluation as the baseline; 200 minutes of set-up
    # again and F9 make VF worse by 11,1 points.
    def aenderungen():
        gefunden = []
        pyatspi.findAllDescendants(app, lambda a: a is not None
                                   and a.getRole() == pyatspi.ROLE_LABEL
                                   and a.getState().contains(pyatspi.STATE_SHOWING)
                                   and a.description == "Änderung gegenüber dem Vergleich"
                                   and gefunden.append(a.name))
        return sorted(gefunden)
    if aenderungen():
        fehler("Änderungen ohne Vergleich: " + repr(aenderungen()))
    xdotool("key", "ctrl+m")
    xdotool("mousemove", str(x + b // 2), str(y + h // 2), "click", "1")
    warten(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED), "Fokus im Feld Rüstzeiten")
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "200")
    xdotool("key", "F9")
    warten(lambda: ring(app, "Verfügbarkeit")[1] == "57,8 %, Vergleich: 68,9 % (-11,1 Pp)",
           "Beschreibung der Verfügbarkeit mit Vergleich, gelesen: "
           + repr(ring(app, "Verfügbarkeit")[1]))
    erwartet = ["LF: +9,1 Pp", "OEE: ±0,0 Pp", "QF: ±0,0 Pp", "VF: -11,1 Pp"]
    warten(lambda: aenderungen() == erwartet, "die Änderungen " + repr(erwartet)
           + ", gelesen: " + repr(aenderungen()))
    if not feld.description.endswith("Vergleich: 100 min (+100 min)"):
        fehler("Beschreibung von Rüstzeiten: " + repr(feld.description))
    print("mit Vergleich:", ring(app, "Verfügbarkeit")[1], "-", ", ".join(aenderungen()))

    # The menu "Auswertung" lists the baseline's commands; "aufheben" by
    # its letter drops the baseline.
    xdotool("key", "alt+a")
    erwartet = ["Berechnen", "Als Vergleich merken", "Vergleich aus Datei…", "Vergleich aufheben",
                "Verlauf…"]
    warten(lambda: eintraege() == erwartet, "die Einträge von Auswertung, gezeigt: "
           + repr(eintraege()))
    xdotool("key", "a")
    warten(lambda: not aenderungen(), "keine Änderungen nach Vergleich aufheben")
    warten(lambda: ring(app, "Verfügbarkeit")[1] == "57,8 %", "Verfügbarkeit ohne Vergleich")
    print("Auswertung:", ", ".join(erwartet), "- Vergleich aufgehoben")
    if programm.poll() is not None:
        fehler("das Programm hat sich beendet")
finally:
    if programm.poll() is None:
        programm.terminate()
        programm.wait(10)

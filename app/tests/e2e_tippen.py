"""Types into the running program's window as a person does, with real keys
through the X server, and reads what the window holds through its own copy
("Ergebnisse kopieren", Ctrl+Shift+C) from the clipboard: dates and times in
the spellings people type, a date that does not exist, a negative entry,
then an evaluation with F9. Works for the Linux program and for the Windows
program under Wine alike.
Usage: e2e_tippen.py <x> <y>   (the window's client area on the screen)"""
import datetime
import re
import subprocess
import sys
import time

X, Y = int(sys.argv[1]), int(sys.argv[2])

# Client coordinates: a group box's fields lie below its caption.
VON_TAG = (16 + 72 + 8, 16 + 18 + 4 + 11)
BIS_TAG = (16 + 360 + 8, 16 + 18 + 4 + 11)
RUESTZEIT = (16 + 320 + 25, 88 + 18 + 88 + 11)


def fehler(text):
    print("FEHLER: " + text, file=sys.stderr)
    sys.exit(1)


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def klicken(punkt):
    xdotool("mousemove", str(X + punkt[0]), str(Y + punkt[1]), "click", "1")
    time.sleep(0.3)


def tippen(text):
    xdotool("type", "--delay", "80", "--", text)


def taste(*tasten):
    xdotool("key", "--delay", "80", *tasten)
    time.sleep(0.3)


def ablage():
    ergebnis = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, check=False)
    return ergebnis.stdout if ergebnis.returncode == 0 else ""


def kopie_mit(erwartet, was, sekunden=15.0, zeitraum_soll=None):
    """Copies the results until every expected line is in them and, if
    given, the period is (start, end): read as dates, whatever spelling the
    locale gives them (Windows' German one writes 4.5.2027)."""
    ende = time.monotonic() + sekunden
    text = ""
    while time.monotonic() < ende:
        taste("ctrl+shift+c")
        text = ablage()
        zeilen = text.splitlines()
        if all(zeile in zeilen for zeile in erwartet) and (
                zeitraum_soll is None or zeitraum(text) == zeitraum_soll):
            print("ok:", was)
            return text
        time.sleep(0.5)
    fehler(f"{was}: erwartet {erwartet} {zeitraum_soll or ''}, die Kopie zeigt:\n{text}")


def zeitpunkt(feld):
    teile = re.fullmatch(r"(\d{1,2})\.(\d{1,2})\.(\d{4}) (\d{1,2}):(\d{2})", feld.strip())
    if not teile:
        return None
    tag, monat, jahr, stunde, minute = (int(t) for t in teile.groups())
    return datetime.datetime(jahr, monat, tag, stunde, minute)


def zeitraum(text):
    for zeile in text.splitlines():
        if zeile.startswith("Betrachtungszeitraum\t"):
            felder = zeile.split("\t")[1:]
            return tuple(zeitpunkt(f) for f in felder) if len(felder) == 2 else None
    return None


VON = datetime.datetime(2026, 12, 12, 6, 30)
BIS = datetime.datetime(2027, 5, 4, 14, 5)

# Start: "von:" day, typed as a whole date, then the time after Tab.
klicken(VON_TAG)
tippen("12.12.2026")
taste("Tab")
tippen("6:30")
taste("Tab")
text = kopie_mit([], "Kopie erreichbar")
if zeitraum(text) is None:
    fehler("kein lesbarer Betrachtungszeitraum in:\n" + text)
kopie_mit([], "12.12.2026 und 6:30 getippt", zeitraum_soll=(VON, zeitraum(text)[1]))

# End: without leading zeros.
klicken(BIS_TAG)
tippen("4.5.2027")
taste("Tab")
tippen("14:05")
taste("Tab")
kopie_mit([], "4.5.2027 und 14:05 getippt", zeitraum_soll=(VON, BIS))

# A date that does not exist is refused: the last date stays.
klicken(VON_TAG)
tippen("31.02.2027")
taste("Tab")
kopie_mit([], "31.02.2027 abgelehnt", zeitraum_soll=(VON, BIS))

# A negative set-up time is refused: the field shows its last entry.
RUESTEN = next((z for z in kopie_mit([], "Kopie erreichbar").splitlines()
                if z.startswith("Rüstzeiten\t")), None)
if RUESTEN is None:
    fehler("keine Zeile Rüstzeiten in der Kopie")
klicken(RUESTZEIT)
taste("ctrl+a")
tippen("-500")
taste("Tab")
kopie_mit([RUESTEN], "Rüstzeiten -500 abgelehnt")

# F9 evaluates the typed period: the whole minutes that really pass between
# the two wall-clock times in the program's time zone (the same as wall clock
# to wall clock where the zone has no daylight saving).
taste("F9")
minuten = BIS.astimezone() - VON.astimezone()
kopie_mit([f"Kalenderzeit\t{int(minuten.total_seconds()) // 60}\tmin", RUESTEN],
          "F9 rechnet mit dem getippten Zeitraum")

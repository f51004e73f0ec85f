#!/usr/bin/env bash
# The MSI in a Wine prefix: a quiet per-machine install puts the program
# with its readme and licence texts into "Program Files\OEE-Rechner" and its
# shortcut into the Start menu, the entry under installed programs carries
# name, version and maker, the installed program starts, and a quiet removal
# takes all of it away again.
# Usage: msi_windows.sh <oee-rechner-….msi> <its MSI version>
# The program's version comes from OEE_VERSION (set by CTest).
# Wine's settings (WINEPREFIX ...) come from scripts/lib/wine.sh.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

MSI="$1"
MSI_VERSION="$2"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"

# The display first: Wine's desktop process keeps the display that the
# prefix's first program began with. And a prefix of its own, so that the
# install cannot meet the other tests.
e2e_beginnen
e2e_wine_beginnen
entfernen() { wine_befristet wine msiexec /x "$(wine_pfad "$MSI")" /qn >/dev/null 2>&1; }
e2e_nachher entfernen
ZIEL="$WINEPREFIX/drive_c/Program Files/OEE-Rechner/oee-rechner.exe"
verknuepfung() {
    find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/OEE-Rechner.lnk' 2>/dev/null | head -n1
}

wine_befristet wine msiexec /i "$(wine_pfad "$MSI")" /qn || fehler "msiexec /i endete mit $?"
[[ -f "$ZIEL" ]] || fehler "nicht installiert: $ZIEL"
[[ -n "$(verknuepfung)" ]] || fehler "keine Verknüpfung OEE-Rechner im Startmenü"
for text in LIESMICH.txt LIZENZ.txt LGPL-3.0.txt GPL-3.0.txt DRITTANBIETER.txt; do
    [[ -s "$(dirname "$ZIEL")/$text" ]] || fehler "nicht installiert: $text"
done
# The entries under the installed programs.
eintraege() {
    wine_befristet wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r'
}
EINTRAG="$(eintraege)" || fehler "die installierten Programme lassen sich nicht lesen"
grep -Eq 'DisplayName +REG_SZ +OEE-Rechner$' <<<"$EINTRAG" || fehler "kein Eintrag unter den installierten Programmen"
grep -Fxq "    DisplayVersion    REG_SZ    $MSI_VERSION" <<<"$EINTRAG" || fehler "nicht Version $MSI_VERSION im Eintrag"
grep -Eq 'Publisher +REG_SZ +OEE-Rechner-Projekt$' <<<"$EINTRAG" || fehler "kein Hersteller im Eintrag"
echo "installiert: Programm, Texte, Verknüpfung, Eintrag $MSI_VERSION"

# .oee files: the type, its icon and "Öffnen" with the installed program.
# klasse <key>: the default value of the key below HKLM\Software\Classes in
# KLASSE, empty when there is no such key (Wine's reg then writes its "not
# found" to stdout and fails). A reg that hangs ends the test: its empty
# answer would pass for a missing key.
klasse() {
    local rc=0
    KLASSE="$(wine_befristet wine reg query "HKLM\\Software\\Classes\\$1" /ve 2>/dev/null)" || rc=$?
    ((rc != 124 && rc != 137)) || fehler "wine reg query $1 nach $WINE_WARTEN_S s abgebrochen"
    if ((rc == 0)); then KLASSE="$(tr -d '\r' <<<"$KLASSE")"; else KLASSE=""; fi
}
klasse .oee
grep -Eq 'REG_SZ +OEE-Rechner\.Auswertung$' <<<"$KLASSE" || fehler ".oee ist nicht registriert"
klasse 'OEE-Rechner.Auswertung\DefaultIcon'
grep -Fq 'OEE-Rechner\oee-rechner.exe,0' <<<"$KLASSE" || fehler "kein Symbol für .oee"
# reg query writes in the console's code page; an export is UTF-16, exact.
wine_befristet wine reg export 'HKLM\Software\Classes\OEE-Rechner.Auswertung\shell\open' \
    "$(wine_pfad "$ARBEIT/verb.reg")" /y >/dev/null 2>&1 || true
iconv -f UTF-16 -t UTF-8 "$ARBEIT/verb.reg" 2>/dev/null | tr -d '\r' | grep -Fxq '@="Öffnen"' ||
    fehler 'kein Eintrag „Öffnen“ für .oee'
klasse 'OEE-Rechner.Auswertung\shell\open\command'
grep -Fq 'OEE-Rechner\oee-rechner.exe" "%1"' <<<"$KLASSE" || fehler "kein Öffnen-Befehl für .oee"
echo 'registriert: .oee mit Symbol und „Öffnen“'

# The installed program comes up with its caption.
e2e_starten wine "$ZIEL"
warte_auf_fenster "$TITEL" 60 "$PROGRAMM_PID" >/dev/null || fehler "das installierte Programm zeigt kein Fenster"
echo "das installierte Programm läuft"
e2e_beenden
wine_begrenzt "$ARBEIT/wine.log" wineserver -w || fehler "Wine endet nicht"

wine_befristet wine msiexec /x "$(wine_pfad "$MSI")" /qn || fehler "msiexec /x endete mit $?"
[[ ! -e "$ZIEL" ]] || fehler "nach dem Entfernen noch da: $ZIEL"
[[ ! -e "$(dirname "$ZIEL")/LIZENZ.txt" ]] || fehler "nach dem Entfernen noch da: LIZENZ.txt"
[[ -z "$(verknuepfung)" ]] || fehler "nach dem Entfernen noch da: $(verknuepfung)"
EINTRAG="$(eintraege)" || fehler "die installierten Programme lassen sich nicht lesen"
if grep -Eq 'DisplayName +REG_SZ +OEE-Rechner$' <<<"$EINTRAG"; then fehler "Eintrag nach dem Entfernen noch da"; fi
klasse .oee
[[ -z "$KLASSE" ]] || fehler ".oee nach dem Entfernen noch registriert"
klasse 'OEE-Rechner.Auswertung\shell\open\command'
[[ -z "$KLASSE" ]] || fehler "Öffnen-Befehl nach dem Entfernen noch da"
echo "entfernt: Programm, Verknüpfung, Eintrag, .oee"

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
# shellcheck source=../../scripts/lib/xvfb.sh
source "$HIER/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/wine.sh
source "$HIER/../../scripts/lib/wine.sh"
# shellcheck source=../../scripts/lib/warten.sh
source "$HIER/../../scripts/lib/warten.sh"

MSI="$1"
MSI_VERSION="$2"
TITEL="oee-rechner  V.${OEE_VERSION:?OEE_VERSION fehlt (setzt CTest)}"
ARBEIT="$(mktemp -d)"
XVFB_PID=""
PROGRAMM_PID=""
aufraeumen() {
    [[ -n "$PROGRAMM_PID" ]] && kill "$PROGRAMM_PID" 2>/dev/null || true
    if [[ "${WINEPREFIX:-}" == "$ARBEIT"/* ]]; then
        wine msiexec /x "$(wine_pfad "$MSI")" /qn >/dev/null 2>&1 || true
        wineserver -k 2>/dev/null || true
    fi
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# The display first: Wine's desktop process keeps the display that the
# prefix's first program began with. And a prefix of its own, so that the
# install cannot meet the other tests.
xvfb_starten "$ARBEIT" || fehler "kein X-Server"
unset QT_QPA_PLATFORM
cp -a "${WINEPREFIX:?WINEPREFIX fehlt}" "$ARBEIT/prefix"
wine_vorbereiten "$ARBEIT/prefix"
ZIEL="$WINEPREFIX/drive_c/Program Files/OEE-Rechner/oee-rechner.exe"
verknuepfung() {
    find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/OEE-Rechner.lnk' 2>/dev/null | head -n1
}

wine msiexec /i "$(wine_pfad "$MSI")" /qn || fehler "msiexec /i endete mit $?"
[[ -f "$ZIEL" ]] || fehler "nicht installiert: $ZIEL"
[[ -n "$(verknuepfung)" ]] || fehler "keine Verknüpfung OEE-Rechner im Startmenü"
for text in LIESMICH.txt LIZENZ.txt LGPL-3.0.txt GPL-3.0.txt DRITTANBIETER.txt; do
    [[ -s "$(dirname "$ZIEL")/$text" ]] || fehler "nicht installiert: $text"
done
EINTRAG="$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r')"
grep -Eq 'DisplayName +REG_SZ +OEE-Rechner$' <<<"$EINTRAG" || fehler "kein Eintrag unter den installierten Programmen"
grep -Fxq "    DisplayVersion    REG_SZ    $MSI_VERSION" <<<"$EINTRAG" || fehler "nicht Version $MSI_VERSION im Eintrag"
grep -Eq 'Publisher +REG_SZ +OEE-Rechner-Projekt$' <<<"$EINTRAG" || fehler "kein Hersteller im Eintrag"
echo "installiert: Programm, Texte, Verknüpfung, Eintrag $MSI_VERSION"

# .oee files: the type, its icon and "Öffnen" with the installed program.
# Wine's reg writes its "not found" to stdout: only a found key counts.
klasse() {
    local wert
    wert="$(wine reg query "HKLM\\Software\\Classes\\$1" /ve 2>/dev/null)" || return 0
    tr -d '\r' <<<"$wert"
}
grep -Eq 'REG_SZ +OEE-Rechner\.Auswertung$' <<<"$(klasse .oee)" || fehler ".oee ist nicht registriert"
grep -Fq 'OEE-Rechner\oee-rechner.exe,0' <<<"$(klasse 'OEE-Rechner.Auswertung\DefaultIcon')" ||
    fehler "kein Symbol für .oee"
# reg query writes in the console's code page; an export is UTF-16, exact.
wine reg export 'HKLM\Software\Classes\OEE-Rechner.Auswertung\shell\open' \
    "$(wine_pfad "$ARBEIT/verb.reg")" /y >/dev/null 2>&1 || true
iconv -f UTF-16 -t UTF-8 "$ARBEIT/verb.reg" 2>/dev/null | tr -d '\r' | grep -Fxq '@="Öffnen"' ||
    fehler "kein Eintrag „Öffnen“ für .oee"
grep -Fq 'OEE-Rechner\oee-rechner.exe" "%1"' <<<"$(klasse 'OEE-Rechner.Auswertung\shell\open\command')" ||
    fehler "kein Öffnen-Befehl für .oee"
echo "registriert: .oee mit Symbol und „Öffnen“"

# The installed program comes up with its caption.
wine "$ZIEL" >"$ARBEIT/programm.log" 2>&1 &
PROGRAMM_PID=$!
warte_auf_fenster "$TITEL" 60 "$PROGRAMM_PID" >/dev/null || {
    cat "$ARBEIT/programm.log" >&2
    fehler "das installierte Programm zeigt kein Fenster"
}
echo "das installierte Programm läuft"
kill "$PROGRAMM_PID" 2>/dev/null || true
wait "$PROGRAMM_PID" 2>/dev/null || true
PROGRAMM_PID=""
wine_begrenzt "$ARBEIT/wine.log" wineserver -w || fehler "Wine endet nicht"

wine msiexec /x "$(wine_pfad "$MSI")" /qn || fehler "msiexec /x endete mit $?"
[[ ! -e "$ZIEL" ]] || fehler "nach dem Entfernen noch da: $ZIEL"
[[ ! -e "$(dirname "$ZIEL")/LIZENZ.txt" ]] || fehler "nach dem Entfernen noch da: LIZENZ.txt"
[[ -z "$(verknuepfung)" ]] || fehler "nach dem Entfernen noch da: $(verknuepfung)"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -Eq 'DisplayName +REG_SZ +OEE-Rechner$' && fehler "Eintrag nach dem Entfernen noch da"
[[ -z "$(klasse .oee)" ]] || fehler ".oee nach dem Entfernen noch registriert"
[[ -z "$(klasse 'OEE-Rechner.Auswertung\shell\open\command')" ]] ||
    fehler "Öffnen-Befehl nach dem Entfernen noch da"
echo "entfernt: Programm, Verknüpfung, Eintrag, .oee"

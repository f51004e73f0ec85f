#!/usr/bin/env bash
# A later version's MSI replaces the installed one: installed over it, the
# programs list holds one OEE-Rechner entry, with the new version, and its
# removal leaves nothing behind. An older MSI over the newer one is refused
# and changes nothing.
# Usage: msi_upgrade_windows.sh <msi> <its MSI version> <next msi> <its MSI version>
# Wine's settings (WINEPREFIX ...) come from scripts/lib/wine.sh.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/xvfb.sh
source "$HIER/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/wine.sh
source "$HIER/../../scripts/lib/wine.sh"

ALT="$1"
ALT_VERSION="$2"
NEU="$3"
NEU_VERSION="$4"
ARBEIT="$(mktemp -d)"
XVFB_PID=""
aufraeumen() {
    if [[ "${WINEPREFIX:-}" == "$ARBEIT"/* ]]; then
        wineserver -k 2>/dev/null || true
    fi
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# A display and a prefix of its own, as the install test has them.
xvfb_starten "$ARBEIT" || fehler "kein X-Server"
unset QT_QPA_PLATFORM
cp -a "${WINEPREFIX:?WINEPREFIX fehlt}" "$ARBEIT/prefix"
wine_vorbereiten "$ARBEIT/prefix"
ZIEL="$WINEPREFIX/drive_c/Program Files/OEE-Rechner/oee-rechner.exe"

# The versions of every OEE-Rechner entry under the installed programs, one
# line each.
eintraege() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | awk '
            /^HKEY_/ { if (name == "OEE-Rechner") print version; name = ""; version = "" }
            $1 == "DisplayName" && $2 == "REG_SZ" { name = $0; sub(/^[ \t]*DisplayName[ \t]+REG_SZ[ \t]+/, "", name) }
            $1 == "DisplayVersion" && $2 == "REG_SZ" { version = $3 }
            END { if (name == "OEE-Rechner") print version }'
}
nur_eintrag() { # <version> <when>
    local gefunden
    gefunden="$(eintraege)"
    [[ "$gefunden" == "$1" ]] ||
        fehler "$2: erwartet genau einen Eintrag mit Version $1, gefunden: ${gefunden:-keinen}"
    echo "$2: ein Eintrag, Version $1"
}

wine msiexec /i "$(wine_pfad "$ALT")" /qn || fehler "msiexec /i $(basename "$ALT") endete mit $?"
nur_eintrag "$ALT_VERSION" "nach $(basename "$ALT")"

wine msiexec /i "$(wine_pfad "$NEU")" /qn || fehler "msiexec /i $(basename "$NEU") endete mit $?"
nur_eintrag "$NEU_VERSION" "nach $(basename "$NEU") darüber"
[[ -f "$ZIEL" ]] || fehler "nach dem Ersetzen fehlt $ZIEL"

if wine msiexec /i "$(wine_pfad "$ALT")" /qn; then
    fehler "die ältere Version ließ sich über die neuere installieren"
fi
nur_eintrag "$NEU_VERSION" "nach dem abgelehnten $(basename "$ALT")"

wine msiexec /x "$(wine_pfad "$NEU")" /qn || fehler "msiexec /x endete mit $?"
[[ -z "$(eintraege)" ]] || fehler "nach dem Entfernen noch eingetragen: $(eintraege)"
[[ ! -e "$ZIEL" ]] || fehler "nach dem Entfernen noch da: $ZIEL"
echo "entfernt: kein Eintrag, kein Programm"

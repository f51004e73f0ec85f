#!/usr/bin/env bash
# A later version's MSI replaces the installed one: installed over it, the
# programs list holds one OEE-Rechner entry, with the new version, and its
# removal leaves nothing behind. An older MSI over the newer one is refused
# and changes nothing.
# Usage: msi_upgrade_windows.sh <msi> <its MSI version> <next msi> <its MSI version>
# Wine's settings (WINEPREFIX ...) come from scripts/lib/wine.sh.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/lib/e2e.sh
source "$HIER/../../scripts/lib/e2e.sh"

ALT="$1"
ALT_VERSION="$2"
NEU="$3"
NEU_VERSION="$4"

# A display and a prefix of its own, as the install test has them.
e2e_beginnen
e2e_wine_beginnen
ZIEL="$WINEPREFIX/drive_c/Program Files/OEE-Rechner/oee-rechner.exe"

# The versions of every OEE-Rechner entry under the installed programs, one
# line each.
eintraege() {
    wine_befristet wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | awk '
            /^HKEY_/ { if (name == "OEE-Rechner") print version; name = ""; version = "" }
            $1 == "DisplayName" && $2 == "REG_SZ" { name = $0; sub(/^[ \t]*DisplayName[ \t]+REG_SZ[ \t]+/, "", name) }
            $1 == "DisplayVersion" && $2 == "REG_SZ" { version = $3 }
            END { if (name == "OEE-Rechner") print version }'
}
nur_eintrag() { # <version> <when>
    local gefunden
    gefunden="$(eintraege)" || fehler "die installierten Programme lassen sich nicht lesen"
    [[ "$gefunden" == "$1" ]] ||
        fehler "$2: erwartet genau einen Eintrag mit Version $1, gefunden: ${gefunden:-keinen}"
    echo "$2: ein Eintrag, Version $1"
}

# msiexec_lauf <i|x> <msi>: a quiet msiexec /i or /x; its exit code. A hang
# ends the test: it is no refusal.
msiexec_lauf() {
    local rc=0
    wine_befristet wine msiexec "/$1" "$(wine_pfad "$2")" /qn || rc=$?
    ((rc != 124 && rc != 137)) || fehler "msiexec /$1 $(basename "$2") nach $WINE_WARTEN_S s abgebrochen"
    return "$rc"
}

msiexec_lauf i "$ALT" || fehler "msiexec /i $(basename "$ALT") endete mit $?"
nur_eintrag "$ALT_VERSION" "nach $(basename "$ALT")"

msiexec_lauf i "$NEU" || fehler "msiexec /i $(basename "$NEU") endete mit $?"
nur_eintrag "$NEU_VERSION" "nach $(basename "$NEU") darüber"
[[ -f "$ZIEL" ]] || fehler "nach dem Ersetzen fehlt $ZIEL"

if msiexec_lauf i "$ALT"; then
    fehler "die ältere Version ließ sich über die neuere installieren"
fi
nur_eintrag "$NEU_VERSION" "nach dem abgelehnten $(basename "$ALT")"

msiexec_lauf x "$NEU" || fehler "msiexec /x endete mit $?"
REST="$(eintraege)" || fehler "die installierten Programme lassen sich nicht lesen"
[[ -z "$REST" ]] || fehler "nach dem Entfernen noch eingetragen: $REST"
[[ ! -e "$ZIEL" ]] || fehler "nach dem Entfernen noch da: $ZIEL"
echo "entfernt: kein Eintrag, kein Programm"

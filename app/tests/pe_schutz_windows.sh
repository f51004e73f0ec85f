#!/usr/bin/env bash
# The .exe stays marked for the protections Windows gives a program that asks
# for them: addresses randomised (DYNAMIC_BASE, with its relocations kept),
# across the whole 64-bit range (HIGH_ENTROPY_VA), and no code run from data
# pages (NX_COMPAT). The linker sets them by default; a later flag must not
# take them away.
# Usage: pe_schutz_windows.sh <program.exe>
set -euo pipefail
KOPF="$(x86_64-w64-mingw32-objdump -p "$1")"
wert() { sed -n "s/^$1[[:space:]]\{1,\}\(0x\)\{0,1\}\([0-9a-fA-F]\{1,\}\)$/\2/p" <<<"$KOPF" | head -n1; }
DLL="$(wert DllCharacteristics)"
EXE="$(wert Characteristics)"
[[ -n "$DLL" && -n "$EXE" ]] || { echo "FEHLER: keine PE-Kopfdaten gelesen aus $1" >&2; exit 1; }
echo "DllCharacteristics 0x$DLL, Characteristics 0x$EXE"
FEHLER=0
pruefen() { # <name> <bit> <value>
    if ((0x$3 & $2)); then
        echo "gesetzt: $1"
    else
        echo "FEHLER: $1 fehlt" >&2
        FEHLER=1
    fi
}
pruefen HIGH_ENTROPY_VA 0x0020 "$DLL"
pruefen DYNAMIC_BASE 0x0040 "$DLL"
pruefen NX_COMPAT 0x0100 "$DLL"
if ((0x$EXE & 0x0001)); then
    echo "FEHLER: Relokationen entfernt (RELOCS_STRIPPED): ohne sie lädt Windows das Programm an fester Adresse" >&2
    FEHLER=1
fi
exit "$FEHLER"

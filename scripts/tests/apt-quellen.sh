#!/usr/bin/env bash
# quellen_ableiten (scripts/lib/apt-quellen.sh) on a fixed apt folder: every
# enabled deb entry, deb822 and one-line alike, becomes a deb-src entry with
# its URIs, suites, components and key; deb-src lines, disabled paragraphs,
# commented lines and the project's own file stay out.
set -euo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../lib/apt-quellen.sh
source "$HIER/../lib/apt-quellen.sh"
QUELLEN_DATEI=/etc/apt/sources.list.d/oee-rechner-src.sources
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0

if diff -u "$HIER/apt-quellen/erwartet.sources" <(quellen_ableiten "$HIER/apt-quellen/apt"); then
    echo "PASS: abgeleitete Quelleinträge"
else
    echo "FAIL: abgeleitete Quelleinträge weichen ab (oben: erwartet, unten: erhalten)"
    FEHLER=1
fi

# Nothing to derive: no output, and writing the entries refuses with a reason
# instead of leaving an empty file behind.
mkdir -p "$ARBEIT/leer/sources.list.d"
printf 'deb-src http://spiegel.example/debian bookworm main\n' >"$ARBEIT/leer/sources.list"
ausgabe="$(quellen_ableiten "$ARBEIT/leer")"
if [[ -z "$ausgabe" ]]; then
    echo "PASS: nur deb-src-Einträge ergeben nichts"
else
    echo "FAIL: aus reinen deb-src-Einträgen abgeleitet: $ausgabe"
    FEHLER=1
fi
if (APT_QUELLEN="$ARBEIT/leer" QUELLEN_DATEI="$ARBEIT/eigene.sources" quellen_eintragen) \
    2>"$ARBEIT/meldung"; then
    echo "FAIL: quellen_eintragen ohne deb-Einträge meldet Erfolg"
    FEHLER=1
elif [[ -e "$ARBEIT/eigene.sources" ]] || ! grep -q "Keine deb-Einträge" "$ARBEIT/meldung"; then
    echo "FAIL: quellen_eintragen ohne deb-Einträge: $(cat "$ARBEIT/meldung")"
    FEHLER=1
else
    echo "PASS: ohne deb-Einträge keine Datei und eine Meldung"
fi
exit "$FEHLER"

#!/usr/bin/env bash
# What the Windows packages carry besides the program: the zip and the MSI
# hold the .exe, the readme, the program's licence, the LGPL and GPL texts
# of the static Qt and the notices of the code of others inside it; the
# notices name the parts every static Qt build of the program compiles and
# say where Qt's source comes from; the MSI's summary information is German.
# Usage: pakete_windows.sh <zip> <msi>
set -euo pipefail
ZIP="$1"
MSI="$2"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0
fehler() { echo "FEHLER: $*" >&2; FEHLER=1; }
INHALT=(oee-rechner.exe DRITTANBIETER.txt GPL-3.0.txt LGPL-3.0.txt LIESMICH.txt LIZENZ.txt)

# The zip: exactly these files.
erwartet="$(printf '%s\n' "${INHALT[@]}" | sort)"
gefunden="$(cd "$ARBEIT" && cmake -E tar tf "$ZIP" | sort)"
[[ "$gefunden" == "$erwartet" ]] || fehler "Zip enthält: ${gefunden//$'\n'/ }, erwartet: ${erwartet//$'\n'/ }"
(cd "$ARBEIT" && cmake -E tar xf "$ZIP")

# The MSI installs the same files.
msiinfo export "$MSI" File | tr -d '\r' >"$ARBEIT/dateien.idt"
for datei in "${INHALT[@]}"; do
    grep -Eq "(^|[|	])$datei	" "$ARBEIT/dateien.idt" || fehler "$datei fehlt im MSI"
done
vorlage="$(msiinfo suminfo "$MSI" | tr -d '\r' | sed -n 's/^Template: //p')"
[[ "$vorlage" == "x64;1031" ]] || fehler "Zusammenfassung des MSI: Template \"$vorlage\", erwartet \"x64;1031\""

# The texts: Windows line ends, the licences complete.
for datei in "${INHALT[@]:1}"; do
    [[ -s "$ARBEIT/$datei" ]] || { fehler "$datei ist leer"; continue; }
    if grep -qv $'\r$' "$ARBEIT/$datei"; then fehler "$datei hat Zeilen ohne CR LF"; fi
done
((FEHLER == 0)) || exit 1
grep -q "Permission is hereby granted" "$ARBEIT/LIZENZ.txt" || fehler "LIZENZ.txt ist nicht die MIT-Lizenz"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$ARBEIT/LGPL-3.0.txt" || fehler "LGPL-3.0.txt ist nicht die LGPL"
grep -q "Version 3, 29 June 2007" "$ARBEIT/GPL-3.0.txt" || fehler "GPL-3.0.txt ist nicht die GPL 3"
H="$ARBEIT/DRITTANBIETER.txt"
grep -q "apt-get source qt6-base=" "$H" || fehler "DRITTANBIETER.txt sagt nicht, woher Qts Quelltext kommt"
grep -q "cmake --preset windows" "$H" || fehler "DRITTANBIETER.txt sagt nicht, wie man gegen ein geändertes Qt baut"
# Each named part with its licence text: the Freetype licence, HarfBuzz's
# and libpng's notices, zlib's and PCRE2's conditions.
for teil in "Freetype 2" "HarfBuzz" "LibPNG" "Data Compression Library (zlib)" "PCRE2" "Unicode Character Database"; do
    grep -q "^$teil" "$H" || fehler "DRITTANBIETER.txt nennt $teil nicht"
done
for text in "The FreeType Project LICENSE" "HarfBuzz is licensed under the so-called" \
    "PNG Reference Library License" "This software is provided 'as-is'" \
    "PCRE2 LICENCE"; do
    grep -q "$text" "$H" || fehler "DRITTANBIETER.txt enthält nicht: $text"
done
# The workbook library linked into the program, with its source and texts.
grep -q "apt-get source libxlsxwriter=" "$H" || fehler "DRITTANBIETER.txt sagt nicht, woher libxlsxwriter kommt"
for text in "Redistribution and use in source and binary forms" "Mozilla Public License"; do
    grep -q "$text" "$H" || fehler "DRITTANBIETER.txt enthält nicht: $text"
done
((FEHLER == 0)) && echo "Zip und MSI: ${INHALT[*]}; Hinweise zu $(grep -c '^Im Qt-Quelltext: ' "$H") Teilen von Qt"
exit "$FEHLER"

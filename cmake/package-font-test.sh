#!/bin/sh
# Builds the Debian package into its own folder and checks that it depends
# on the font the window is laid out for and that its metainfo names it.
# Usage: package-font-test.sh <build folder> <output folder>
set -eu
BAU="$1"
AUSGABE="$2"
rm -rf "$AUSGABE"
mkdir -p "$AUSGABE"
cd "$BAU"
cpack -G DEB -B "$AUSGABE" >"$AUSGABE/cpack.log" 2>&1 || { cat "$AUSGABE/cpack.log"; exit 1; }
PAKET="$(ls "$AUSGABE"/*.deb)"
ABH="$(dpkg-deb -f "$PAKET" Depends)"
echo "Depends: $ABH"
echo "$ABH" | tr ',' '\n' | sed 's/^ *//' | grep -qx 'fonts-liberation2' || {
    echo "FEHLER: das Paket hängt nicht von fonts-liberation2 ab" >&2
    exit 1
}
dpkg-deb --fsys-tarfile "$PAKET" | tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml' |
    grep -q 'fonts-liberation2' || {
    echo "FEHLER: die Metainfo nennt fonts-liberation2 nicht" >&2
    exit 1
}
rm -rf "$AUSGABE"

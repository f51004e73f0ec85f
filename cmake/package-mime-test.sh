#!/bin/sh
# The staged tree registers *.oee: the MIME package gives a database that maps
# the extension to the type, the type's icon is installed, and the desktop
# entry names the type and takes the file as its argument.
# Usage: package-mime-test.sh <update-mime-database> <staged usr> <work folder>
set -eu
update="$1"
usr="$2"
arbeit="$3"
typ=application/x-oee-rechner

rm -rf "$arbeit"
mkdir -p "$arbeit/mime/packages"
cp "$usr/share/mime/packages/oee-rechner.xml" "$arbeit/mime/packages/"
"$update" "$arbeit/mime"
grep -qx "50:$typ:\*\.oee" "$arbeit/mime/globs2" || { echo "globs2 ohne *.oee:"; cat "$arbeit/mime/globs2"; exit 1; }
grep -qx "$typ application-x-oee-rechner" "$arbeit/mime/generic-icons" 2>/dev/null ||
    grep -q "application-x-oee-rechner" "$arbeit/mime/$typ.xml" || { echo "kein Symbol für $typ"; exit 1; }
test -f "$usr/share/icons/hicolor/scalable/mimetypes/application-x-oee-rechner.svg" ||
    { echo "Symbol nicht installiert"; exit 1; }
eintrag="$usr/share/applications/oee-rechner.desktop"
grep -qx "MimeType=$typ;" "$eintrag" || { echo "Desktop-Eintrag ohne MimeType"; exit 1; }
grep -qx "Exec=oee-rechner %f" "$eintrag" || { echo "Desktop-Eintrag ohne %f"; exit 1; }
echo "*.oee ist $typ"

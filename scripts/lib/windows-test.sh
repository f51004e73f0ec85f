#!/usr/bin/env bash
# The Windows stage of scripts/test: the static Qt and libxlsxwriter for
# Windows (each built once per machine), the cross-built program, its zip and
# MSI, and every test of the Windows build under Wine with German settings.
source "$(dirname "$0")/common.sh"
# shellcheck source=wine.sh
source "$ROOT/scripts/lib/wine.sh"
pakete_sicherstellen "${PAKETE_WINDOWS[@]}"
deutsches_locale_sicherstellen

start=$(date +%s)
OEE_QT_WINDOWS="$("$ROOT/scripts/lib/qt-windows.sh" | tail -n1)"
export OEE_QT_WINDOWS
echo "Qt für Windows: $OEE_QT_WINDOWS ($(($(date +%s) - start)) s)"
# Small (under a minute on a machine that has none yet), so built here rather
# than beside Qt's hour in the background.
start=$(date +%s)
OEE_XLSX_WINDOWS="$("$ROOT/scripts/lib/xlsx-windows.sh" | tail -n1)"
export OEE_XLSX_WINDOWS
echo "libxlsxwriter für Windows: $OEE_XLSX_WINDOWS ($(($(date +%s) - start)) s)"

cd "$ROOT"
bauen windows
wine_vorbereiten "$ROOT/build/windows/wine"
ctest --preset windows -j "$(nproc)"
ls -l build/windows/app/oee-rechner.exe build/windows/oee-rechner-*-win64.zip build/windows/oee-rechner-*-x64.msi

#!/usr/bin/env bash
# Builds a static libxlsxwriter for 64-bit Windows, with the static zlib it
# needs, from Debian's libxlsxwriter and zlib sources (the versions of the
# installed libxlsxwriter-dev and zlib1g-dev) with mingw-w64, once per
# machine: the result lives in a cache folder outside the checkout, beside
# the static Qt, keyed by the source versions, the cross compiler and every
# build option, and is reused by every later run. Prints the installed prefix
# on the last line.
#
# Qt's bundled zlib exports its functions with a z_ prefix, so a program
# linking both finds no symbol twice; this zlib keeps the plain names that
# libxlsxwriter's bundled minizip calls.
#
# Runs that start at once take turns on a lock: the second waits and then
# finds the first one's prefix. A prefix appears only complete (it is
# installed aside and renamed into place), so an interrupted run never leaves
# one that looks finished.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CACHE="${OEE_CACHE:-/var/cache/oee-rechner}"
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
# shellcheck source=apt-quellen.sh
source "$ROOT/scripts/lib/apt-quellen.sh"

OPTIONEN_ZLIB=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
# Static, with its bundled minizip. The bundled tmpfileplus creates the
# temporary files in the folder the program names (tmpdir); tmpfile() of
# Windows' C runtime ignores it and writes into the drive's root folder, where
# a user may not write. Numbers go through the bundled dtoa, which writes a
# point whatever the C locale says. No MD5: it only spares duplicate images.
OPTIONEN_XLSX=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
    -DUSE_SYSTEM_MINIZIP=OFF -DUSE_STANDARD_TMPFILE=OFF -DUSE_DTOA_LIBRARY=ON
    -DUSE_NO_MD5=ON -DUSE_OPENSSL_MD5=OFF -DUSE_FMEMOPEN=OFF
)

# Fixes to libxlsxwriter's source, applied after unpacking and part of the
# cache key. File names arrive in UTF-8, but for MinGW the source takes the
# narrow fopen path, which reads them in the ANSI code page: the Windows path
# (UTF-16 via minizip's iowin32, _wfopen) is taken with MinGW too.
KORREKTUREN=(
    "src/packager.c" '/^#ifdef __MINGW32__$/,/^#endif$/{/^#undef _WIN32$/d}'
    "src/utility.c" '/^#ifdef __MINGW32__$/,/^#endif$/{/^#undef _WIN32$/d}'
    "CMakeLists.txt" 's/^    if(MSVC)$/    if(WIN32)/'
)

# Raise when what lands in <prefix>/lizenzen changes: the key changes, and
# the (short) build runs again.
LIZENZ_STAND=1

# The source package and its version that an installed package was built
# from (a binNMU's version carries a +bN the source does not have).
quellpaket() { dpkg-query -W -f='${source:Package}' "$1" 2>/dev/null; }
quellversion() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null; }
XLSXPAKET="$(quellpaket libxlsxwriter-dev)"
XLSXVERSION="$(quellversion libxlsxwriter-dev)"
ZLIBPAKET="$(quellpaket zlib1g-dev)"
ZLIBVERSION="$(quellversion zlib1g-dev)"
[[ -n "$XLSXVERSION" ]] || { echo "libxlsxwriter-dev fehlt (gibt die Version vor)" >&2; exit 1; }
[[ -n "$ZLIBVERSION" ]] || { echo "zlib1g-dev fehlt (gibt die Version vor)" >&2; exit 1; }
COMPILER="$(x86_64-w64-mingw32-gcc-posix --version | head -n1)"
SCHLUESSEL="$(printf '%s\n' "$XLSXPAKET=$XLSXVERSION" "$ZLIBPAKET=$ZLIBVERSION" "$COMPILER" \
    "${OPTIONEN_ZLIB[@]}" "${OPTIONEN_XLSX[@]}" "${KORREKTUREN[@]}" "$LIZENZ_STAND" |
    cat - "$TOOLCHAIN" | sha256sum | cut -c1-12)"
# The upstream version: no epoch, no Debian revision.
upstream() { local v="${1#*:}"; echo "${v%-*}"; }
PREFIX="$CACHE/xlsxwriter-$(upstream "$XLSXVERSION")-mingw-static-$SCHLUESSEL"

if [[ -f "$PREFIX/.fertig" ]]; then
    echo "$PREFIX"
    exit 0
fi

mkdir -p "$CACHE"
exec 9>"$CACHE/.sperre-xlsxwriter"
if ! flock -n 9; then
    echo "Ein anderer Lauf baut libxlsxwriter für Windows; warte auf ihn …" >&2
    flock 9
fi
if [[ -f "$PREFIX/.fertig" ]]; then
    echo "$PREFIX"
    exit 0
fi

ARBEIT="$CACHE/arbeit-xlsxwriter-$SCHLUESSEL"
ZIEL="$ARBEIT/ziel$PREFIX"
rm -rf "$ARBEIT" "$PREFIX"
mkdir -p "$ARBEIT"
echo "Baue libxlsxwriter $XLSXVERSION und zlib $ZLIBVERSION für Windows nach $PREFIX" \
    "(einmal je Maschine)" >&2
start=$(date +%s)

# Both sources, unpacked into <work>/xlsx and <work>/zlib, with the fixes.
(
    cd "$ARBEIT"
    quellen_eintragen
    holen() { apt-get source --download-only "$@" >/dev/null 2>&1; }
    holen "$XLSXPAKET=$XLSXVERSION" "$ZLIBPAKET=$ZLIBVERSION" ||
        { apt_aktualisieren >/dev/null &&
            apt-get source --download-only "$XLSXPAKET=$XLSXVERSION" "$ZLIBPAKET=$ZLIBVERSION"; }
    dpkg-source -x "$XLSXPAKET"_*.dsc xlsx >/dev/null
    dpkg-source -x "$ZLIBPAKET"_*.dsc zlib >/dev/null
    korrekturen_anwenden xlsx "${KORREKTUREN[@]}"
) >&2

konfigurieren() { # <source> <build> <log> <options...>
    local quelle="$1" bau="$2" log="$3"
    shift 3
    cmake -G Ninja -S "$quelle" -B "$bau" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "$@" >"$log" 2>&1 ||
        { tail -40 "$log" >&2; exit 1; }
}
bauen() { # <build> <log> [target]
    nice ninja -C "$1" -j "$(nproc)" ${3:+"$3"} >"$2" 2>&1 || { tail -40 "$2" >&2; exit 1; }
}

# zlib: only its static library, under the name libxlsxwriter and the
# program look for, with the zconf.h its configure step wrote.
konfigurieren "$ARBEIT/zlib" "$ARBEIT/zlib-bau" "$ARBEIT/zlib-configure.log" "${OPTIONEN_ZLIB[@]}"
bauen "$ARBEIT/zlib-bau" "$ARBEIT/zlib-build.log" zlibstatic
mkdir -p "$ZIEL/lib" "$ZIEL/include"
cp "$ARBEIT/zlib-bau/libzlibstatic.a" "$ZIEL/lib/libz.a"
cp "$ARBEIT/zlib/zlib.h" "$ARBEIT/zlib-bau/zconf.h" "$ZIEL/include/"

konfigurieren "$ARBEIT/xlsx" "$ARBEIT/xlsx-bau" "$ARBEIT/xlsx-configure.log" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DZLIB_INCLUDE_DIR="$ZIEL/include" -DZLIB_LIBRARY="$ZIEL/lib/libz.a" "${OPTIONEN_XLSX[@]}"
bauen "$ARBEIT/xlsx-bau" "$ARBEIT/xlsx-build.log"
DESTDIR="$ARBEIT/ziel" ninja -C "$ARBEIT/xlsx-bau" install >"$ARBEIT/install.log" 2>&1 ||
    { tail -40 "$ARBEIT/install.log" >&2; exit 1; }
# The .pc names the build's zlib path, which is gone after the build.
rm -rf "$ZIEL/lib/pkgconfig"

# The licence texts that travel with a program linking this prefix:
# libxlsxwriter's License.txt (its own licence and those of the parts it
# bundles: minizip, tmpfileplus, dtoa, FreeBSD's queue.h and tree.h), the
# MPL 2.0 that tmpfileplus refers to, zlib's licence, and each source
# package's debian/copyright.
L="$ZIEL/lizenzen"
mkdir -p "$L"
cp "$ARBEIT/xlsx/License.txt" "$L/libxlsxwriter-License.txt"
cp "$ARBEIT/xlsx/debian/copyright" "$L/libxlsxwriter-debian-copyright"
cp /usr/share/common-licenses/MPL-2.0 "$L/MPL-2.0.txt"
cp "$ARBEIT/zlib/LICENSE" "$L/zlib-LICENSE"
cp "$ARBEIT/zlib/debian/copyright" "$L/zlib-debian-copyright"
echo "$XLSXPAKET=$XLSXVERSION" >"$L/libxlsxwriter-version.txt"
echo "$ZLIBPAKET=$ZLIBVERSION" >"$L/zlib-version.txt"
printf '%s\n' "${OPTIONEN_XLSX[@]}" >"$L/libxlsxwriter-optionen.txt"
printf '%s\n' "${KORREKTUREN[@]}" >"$L/libxlsxwriter-korrekturen.txt"

date +%s >"$ZIEL/.fertig"
echo $(($(date +%s) - start)) >"$ZIEL/.bauzeit"
mv "$ZIEL" "$PREFIX"
echo "libxlsxwriter für Windows gebaut in $(($(date +%s) - start)) s" >&2
rm -rf "$ARBEIT"
echo "$PREFIX"

#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's qt6-base source with
# mingw-w64, once per machine: the result lives in a cache folder outside the
# checkout, keyed by the source version, the cross compiler and every build
# option, and is reused by every later run. Prints the installed prefix on the
# last line.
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

# Only what the program and its tests use. Debian's source has dropped
# src/3rdparty/wintab (tablet events); direct2d off also needs directwrite3
# off, or the static windows plugin still refers to it at link time.
OPTIONEN=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_accessibility=ON -DFEATURE_style_windowsvista=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

# Fixes to the source, applied after unpacking and part of the cache key.
# Qt 6.4.2's windows plugin takes the desktop-GL path whenever dynamic GL is
# on, which it stays with OpenGL off; the file then fails to compile.
KORREKTUREN=(
    "src/plugins/platforms/windows/qwindowswindow.cpp"
    's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/'
)

paketversion() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }
QTVERSION="$(paketversion qt6-base-dev)"
[[ -n "$QTVERSION" ]] || { echo "qt6-base-dev fehlt (Host-Qt)" >&2; exit 1; }
COMPILER="$(x86_64-w64-mingw32-g++-posix --version | head -n1)"
SCHLUESSEL="$(printf '%s\n' "$QTVERSION" "$COMPILER" "${OPTIONEN[@]}" "${KORREKTUREN[@]}" |
    cat - "$TOOLCHAIN" | sha256sum | cut -c1-12)"
PREFIX="$CACHE/qt-${QTVERSION%%+*}-mingw-static-$SCHLUESSEL"

fertig() { [[ -f "$PREFIX/.fertig" ]]; }

# The licence texts that travel with a program linking this Qt: Qt's own, and
# the notices of the code of others compiled into it - the attribution files
# of Qt's source with every licence file beside them, the list of folders
# below src/3rdparty that the build compiles and the list of compiled sources. Raise the number when the
# collection changes: a finished prefix then gets its texts collected again,
# without building Qt again.
LIZENZ_STAND=2
lizenzen_aktuell() { [[ "$(cat "$PREFIX/lizenzen/.stand" 2>/dev/null)" == "$LIZENZ_STAND" ]]; }
lizenzen_sammeln() { # <source folder> <configured build folder> <licence folder>
    local quelle="$1" bau="$2" lizenzen="$3"
    mkdir -p "$lizenzen"
    find "$quelle" -maxdepth 1 \( -name 'LICENSE*' -o -name LICENSES \) -exec cp -r -t "$lizenzen" {} +
    cp "$quelle/debian/copyright" "$lizenzen/debian-copyright"
    (
        cd "$quelle"
        local lizenzdatei=(\( -iname '*LICEN[CS]E*' -o -iname 'COPYING*' -o -iname '*COPYRIGHT*'
            -o -iname 'NOTICE*' \))
        find src -path '*3rdparty*' \( -name qt_attribution.json -o "${lizenzdatei[@]}" \) -type f \
            -print0 | xargs -0 -r cp --parents -t "$lizenzen"
        # Attributions inside Qt's own modules (Unicode data, QRegion, ...).
        find src -name qt_attribution.json -printf '%h\n' | sort -u | while read -r ordner; do
            find "$ordner" -maxdepth 1 \( -name qt_attribution.json -o "${lizenzdatei[@]}" \) -type f \
                -exec cp --parents -t "$lizenzen" {} +
        done
        # Compiled: what the build's commands name (sources and include
        # folders, also written as .../src/corelib/../3rdparty/...), and what
        # the compiled sources pull in with a relative #include.
        local befehle
        befehle="$(mktemp)"
        ninja -C "$bau" -t commands >"$befehle"
        {
            grep -oE "$quelle/[^ \"';]*3rdparty/[^/ \"';]+" "$befehle"
            grep -oE -- "-c $quelle/[^ ]+" "$befehle" | cut -c4- | sort -u |
                xargs -r grep -HoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*3rdparty/[^/"]+' |
                sed -E 's|^(.*)/[^/:]*:[^"]*"([^"]*)$|\1/\2|'
        } | xargs -r realpath -m --relative-to="$quelle" | grep -E '^src/3rdparty/[^/]+$' |
            sort -u >"$lizenzen/3rdparty-gebaut.txt"
        # Every compiled source, for the attributions inside Qt's own folders.
        grep -oE -- "-c $quelle/[^ ]+" "$befehle" | cut -c4- | xargs -r realpath -m --relative-to="$quelle" |
            sort -u >"$lizenzen/quellen-gebaut.txt"
        rm -f "$befehle"
    )
    echo "${QTVERSION}" >"$lizenzen/qt-version.txt"
    echo "$LIZENZ_STAND" >"$lizenzen/.stand"
}

# Debian's source of the host Qt's version with the fixes applied, in
# <folder>/quelle, and configured in <folder>/bau.
vorbereiten() { # <folder>
    (
        cd "$1"
        # The same source version as the host tools, so that moc, uic and rcc
        # match the libraries they generate code for.
        quellen_eintragen
        apt-get source --download-only "qt6-base=$QTVERSION" >/dev/null 2>&1 ||
            { apt_aktualisieren >/dev/null && apt-get source --download-only "qt6-base=$QTVERSION"; }
        dpkg-source -x ./*.dsc quelle >/dev/null
        korrekturen_anwenden quelle "${KORREKTUREN[@]}"
    ) >&2
    cmake -G Ninja -S "$1/quelle" -B "$1/bau" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        "${OPTIONEN[@]}" >"$1/configure.log" 2>&1 ||
        { tail -40 "$1/configure.log" >&2; exit 1; }
}

if fertig && lizenzen_aktuell; then
    echo "$PREFIX"
    exit 0
fi

mkdir -p "$CACHE"
exec 9>"$CACHE/.sperre"
if ! flock -n 9; then
    echo "Ein anderer Lauf baut Qt für Windows; warte auf ihn …" >&2
    flock 9
fi
ARBEIT="$CACHE/arbeit-$SCHLUESSEL"
if fertig; then
    lizenzen_aktuell && { echo "$PREFIX"; exit 0; }
    # A prefix from an older collection: only its licence texts are made
    # anew (source and configure, no build), beside the old ones, and then
    # swapped in.
    echo "Sammle die Lizenztexte von Qt für Windows neu" >&2
    rm -rf "$ARBEIT" "$PREFIX/lizenzen.neu" "$PREFIX/lizenzen.alt"
    mkdir -p "$ARBEIT"
    vorbereiten "$ARBEIT"
    lizenzen_sammeln "$ARBEIT/quelle" "$ARBEIT/bau" "$PREFIX/lizenzen.neu"
    [[ -d "$PREFIX/lizenzen" ]] && mv "$PREFIX/lizenzen" "$PREFIX/lizenzen.alt"
    mv "$PREFIX/lizenzen.neu" "$PREFIX/lizenzen"
    rm -rf "$PREFIX/lizenzen.alt" "$ARBEIT"
    echo "$PREFIX"
    exit 0
fi

# Ninja writes "[step/total]" per step into its log; one line a minute tells a
# first run, which takes most of an hour on two cores, from a hang.
fortschritt_melden() { # <log>
    while sleep 60; do
        local zeile
        zeile="$(grep -o '^\[[0-9]*/[0-9]*\]' "$1" 2>/dev/null | tail -n1)"
        echo "Qt für Windows: Schritt ${zeile:-[0/?]} ($(($(date +%s) - start)) s)" >&2
    done
}

rm -rf "$ARBEIT" "$PREFIX"
mkdir -p "$ARBEIT"
echo "Baue Qt $QTVERSION für Windows nach $PREFIX (einmal je Maschine)" >&2
start=$(date +%s)
vorbereiten "$ARBEIT"
: >"$ARBEIT/build.log"
fortschritt_melden "$ARBEIT/build.log" &
melder=$!
trap 'kill "$melder" 2>/dev/null || true' EXIT
nice ninja -C "$ARBEIT/bau" -j "$(nproc)" >"$ARBEIT/build.log" 2>&1 ||
    { tail -40 "$ARBEIT/build.log" >&2; exit 1; }
kill "$melder" 2>/dev/null || true
# Installed aside (the prefix written into Qt's files stays the final one),
# then renamed into place whole.
DESTDIR="$ARBEIT/ziel" ninja -C "$ARBEIT/bau" install >"$ARBEIT/install.log" 2>&1 ||
    { tail -40 "$ARBEIT/install.log" >&2; exit 1; }
lizenzen_sammeln "$ARBEIT/quelle" "$ARBEIT/bau" "$ARBEIT/ziel$PREFIX/lizenzen"
date +%s >"$ARBEIT/ziel$PREFIX/.fertig"
echo $(($(date +%s) - start)) >"$ARBEIT/ziel$PREFIX/.bauzeit"
mv "$ARBEIT/ziel$PREFIX" "$PREFIX"
echo "Qt für Windows gebaut in $(($(date +%s) - start)) s" >&2
rm -rf "$ARBEIT"
echo "$PREFIX"

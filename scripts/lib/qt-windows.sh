#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's qt6-base source with
# mingw-w64, once per machine: the result lives in a cache folder outside the
# checkout, keyed by the source version and the configure options, and is
# reused by every later run. Prints the installed prefix on the last line.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CACHE="${OEE_CACHE:-/var/cache/oee-rechner}"
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"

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
)

# Fixes to the source, applied after unpacking and part of the cache key.
# Qt 6.4.2's windows plugin takes the desktop-GL path whenever dynamic GL is
# on, which it stays with OpenGL off; the file then fails to compile.
KORREKTUREN=(
    "src/plugins/platforms/windows/qwindowswindow.cpp"
    's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/'
)

pakete_da() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }
QTVERSION="$(pakete_da qt6-base-dev)"
[[ -n "$QTVERSION" ]] || { echo "qt6-base-dev fehlt (Host-Qt)" >&2; exit 1; }
SCHLUESSEL="$(printf '%s\n' "$QTVERSION" "${OPTIONEN[@]}" "${KORREKTUREN[@]}" | cat - "$TOOLCHAIN" |
    sha256sum | cut -c1-12)"
PREFIX="$CACHE/qt-${QTVERSION%%+*}-mingw-static-$SCHLUESSEL"

if [[ -f "$PREFIX/.fertig" ]]; then
    echo "$PREFIX"
    exit 0
fi

mkdir -p "$CACHE"
ARBEIT="$CACHE/arbeit-$SCHLUESSEL"
rm -rf "$ARBEIT" "$PREFIX"
mkdir -p "$ARBEIT"
(
    cd "$ARBEIT"
    # The same source version as the host tools, so that moc, uic and rcc
    # match the libraries they generate code for.
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
        ! grep -qs '^deb-src' /etc/apt/sources.list; then
        cat >/etc/apt/sources.list.d/oee-rechner-src.sources <<'QUELLEN'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
QUELLEN
        apt-get update >/dev/null
    fi
    apt-get source --download-only "qt6-base=$QTVERSION" >/dev/null 2>&1 ||
        { apt-get update >/dev/null && apt-get source --download-only "qt6-base=$QTVERSION"; }
    dpkg-source -x ./*.dsc quelle >/dev/null
    for ((i = 0; i < ${#KORREKTUREN[@]}; i += 2)); do
        datei="quelle/${KORREKTUREN[i]}"
        vorher="$(md5sum <"$datei")"
        sed -i "${KORREKTUREN[i + 1]}" "$datei"
        [[ "$(md5sum <"$datei")" != "$vorher" ]] || {
            echo "Korrektur greift nicht: ${KORREKTUREN[i]}" >&2
            exit 1
        }
    done
) >&2
echo "Baue Qt $QTVERSION für Windows nach $PREFIX (einmal je Maschine)" >&2
start=$(date +%s)
cmake -G Ninja -S "$ARBEIT/quelle" -B "$ARBEIT/bau" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${OPTIONEN[@]}" >"$ARBEIT/configure.log" 2>&1 ||
    { tail -40 "$ARBEIT/configure.log" >&2; exit 1; }
nice ninja -C "$ARBEIT/bau" -j "$(nproc)" >"$ARBEIT/build.log" 2>&1 ||
    { tail -40 "$ARBEIT/build.log" >&2; exit 1; }
ninja -C "$ARBEIT/bau" install >"$ARBEIT/install.log" 2>&1 ||
    { tail -40 "$ARBEIT/install.log" >&2; exit 1; }
echo "Qt für Windows gebaut in $(($(date +%s) - start)) s" >&2
date +%s >"$PREFIX/.fertig"
echo $(($(date +%s) - start)) >"$PREFIX/.bauzeit"
rm -rf "$ARBEIT"
echo "$PREFIX"

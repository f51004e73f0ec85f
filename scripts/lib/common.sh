# shellcheck shell=bash
# Shared by scripts/run and scripts/test: install what is missing, once.
set -euo pipefail

# shellcheck disable=SC2034 # the scripts that source this file use it
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=apt.sh
source "$ROOT/scripts/lib/apt.sh"

# Debian packages needed to build, test and run the program, and to check
# the scripts.
# shellcheck disable=SC2034 # the scripts that source this file use it
PAKETE=(
    cmake ninja-build g++ clang llvm-14 libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev qt6-translations-l10n
    libbenchmark-dev libxlsxwriter-dev python3-openpyxl
    xvfb xauth x11-utils fonts-dejavu-core fonts-liberation2 x11-apps netpbm openbox
    dbus-x11 at-spi2-core python3-pyatspi xdotool xclip
    appstream desktop-file-utils dpkg-dev file
    poppler-utils
    shellcheck
)

# The Windows stage: build tools, cross compiler, Qt's source and the host Qt
# whose tools (moc, uic, rcc) the cross build runs, the libxlsxwriter and zlib
# whose versions the static libxlsxwriter for Windows is built from, the
# reader of the workbooks in the tests, Wine with a German locale
# and the fonts its tests use, the MSI tools, the icon tools, and what its
# window test uses.
# shellcheck disable=SC2034 # the scripts that source this file use it
PAKETE_WINDOWS=(
    cmake ninja-build mingw-w64 dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n locales
    libxlsxwriter-dev zlib1g-dev python3-openpyxl
    wine wine64 fonts-liberation2 wixl msitools librsvg2-bin icoutils
    xvfb xauth x11-utils x11-apps netpbm xdotool xclip python3
)

# The package test: a private X server for the installed program, and the
# checks Debian applies to a package (lintian, hardening-check).
# shellcheck disable=SC2034 # the scripts that source this file use it
PAKETE_PAKETTEST=(xvfb x11-utils dpkg-dev lintian devscripts)

pakete_sicherstellen() {
    local fehlend=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    if ((${#fehlend[@]})); then
        echo "Installiere: ${fehlend[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt_aktualisieren
        apt-get "${APT_WARTEN[@]}" install -y "${fehlend[@]}"
    fi
}

# The project version that a configured build folder was made with.
projektversion() { # <build folder>
    sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null || true
}

# Configure quietly, but when that fails show all of its output: the error
# alone (on stderr) rarely says what was looked for.
bauen() { # <preset>
    local ausgabe
    if ! ausgabe="$(cmake --preset "$1")"; then
        printf '%s\n' "$ausgabe" >&2
        echo "FEHLER: cmake --preset $1 ist gescheitert (Ausgabe oben)" >&2
        return 1
    fi
    cmake --build --preset "$1" -j "$(nproc)"
}

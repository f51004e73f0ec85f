# Shared by scripts/run and scripts/test: install what is missing, once.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Debian packages needed to build, test and run the program.
PAKETE=(
    cmake ninja-build g++ clang llvm-14 libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    libbenchmark-dev
    xvfb xauth x11-utils fonts-dejavu-core fonts-liberation2 x11-apps netpbm openbox
    dbus-x11 at-spi2-core python3-pyatspi xdotool xclip
    appstream desktop-file-utils dpkg-dev file
)

# The Windows stage: cross compiler, Qt's source and host tools, Wine with a
# German locale, the MSI tools, the icon tools, and what its window test uses.
PAKETE_WINDOWS=(
    mingw-w64 dpkg-dev qt6-base-dev-tools locales
    wine wine64 wixl msitools librsvg2-bin icoutils
    xvfb xauth x11-utils x11-apps netpbm xdotool python3
)

pakete_sicherstellen() {
    local fehlend=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    if ((${#fehlend[@]})); then
        echo "Installiere: ${fehlend[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y "${fehlend[@]}"
    fi
}

bauen() { # <preset>
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$(nproc)"
}

#!/usr/bin/env bash
# Runs a Windows test executable under Wine for CTest (the Windows build's
# cross-compiling emulator). Qt Test's log reaches the terminal only through
# a file under Wine, so the log goes to a file that is printed afterwards;
# the exit code is the test's. Wine's settings come from wine.sh, which
# scripts/test sources before ctest; the prefix must exist.
set -uo pipefail
# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
: "${WINEPREFIX:?WINEPREFIX fehlt: zuerst wine_vorbereiten}"

# Headless, Qt for Windows takes its fonts from one folder instead of
# Windows' own font list: the Liberation fonts that the Linux tests use too.
: "${QT_QPA_FONTDIR:=$(wine_pfad /usr/share/fonts/truetype/liberation2)}"
export QT_QPA_FONTDIR

# Wine keeps the host's QT_* variables away from Windows programs (they are
# meant for the host's Qt) and passes each WINEQT_* on as QT_* instead.
for name in $(compgen -e); do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done

programm="$1"
shift
log="$(mktemp --suffix=.txt)"
trap 'rm -f "$log"' EXIT
wine "$programm" "$@" -o "$(wine_pfad "$log")",txt
rc=$?
cat "$log"
exit "$rc"

#!/usr/bin/env bash
# Runs a Windows test executable under Wine for CTest (the Windows build's
# cross-compiling emulator). Qt Test's log reaches the terminal only through
# a file under Wine, so the log goes to a file that is printed afterwards;
# the exit code is the test's. A test that hangs is ended here, before CTest's
# own timeout would kill this script with the log unprinted. Wine's settings
# come from wine.sh, which scripts/test sources before ctest; the prefix must
# exist.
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

# Below the Qt tests' CTest timeout of 600 s.
: "${OEE_WINE_TEST_S:=540}"

programm="$1"
shift
log="$(mktemp --suffix=.txt)"
trap 'rm -f "$log"' EXIT
timeout -k 10 "$OEE_WINE_TEST_S" wine "$programm" "$@" -o "$(wine_pfad "$log")",txt
rc=$?
cat "$log"
if ((rc == 124 || rc == 137)); then
    echo "wine-test: $(basename "$programm") nach $OEE_WINE_TEST_S s abgebrochen" >&2
elif ((rc != 0)); then
    echo "wine-test: $(basename "$programm") endete mit $rc" >&2
fi
exit "$rc"

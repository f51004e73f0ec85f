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

programm="$1"
shift
log="$(mktemp --suffix=.txt)"
trap 'rm -f "$log"' EXIT
wine "$programm" "$@" -o "$(wine_pfad "$log")",txt
rc=$?
cat "$log"
exit "$rc"

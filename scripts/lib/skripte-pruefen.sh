#!/usr/bin/env bash
# Every shell script of the checkout through shellcheck at its default
# severity (style and up). -x follows what a script sources, found from the
# script's own folder as its "# shellcheck source=" lines name it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=skripte.sh
source "$ROOT/scripts/lib/skripte.sh"
cd "$ROOT"
mapfile -t SKRIPTE < <(shell_skripte .)
((${#SKRIPTE[@]})) || { echo "FEHLER: keine Skripte gefunden" >&2; exit 1; }
if ! shellcheck -x --source-path=SCRIPTDIR "${SKRIPTE[@]}"; then
    echo "FEHLER: shellcheck beanstandet die Skripte (oben)" >&2
    exit 1
fi
echo "shellcheck: ${#SKRIPTE[@]} Skripte ohne Befund"

#!/usr/bin/env bash
# Wine's waits and the Qt tests under Wine end after their time limit and
# show their log, instead of hanging a test run or failing without a word.
# The waits are plain commands here and the Qt test a stand-in for the wine
# launcher that writes its log and then hangs: what is checked is the limit
# and the log, which do not depend on Wine.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../lib/wine.sh
source "$HIER/../lib/wine.sh"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0
ergebnis() { # <name> <ok>
    if (($2)); then echo "PASS: $1"; else echo "FAIL: $1"; sed 's/^/  /' "$ARBEIT/err"; FEHLER=1; fi
}

# A wait that hangs: ended after the limit, with the log.
: >"$ARBEIT/log"
WINE_WARTEN_S=1 wine_begrenzt "$ARBEIT/log" sh -c 'echo wineboot-ausgabe; sleep 30' 2>"$ARBEIT/err"
rc=$?
ok=0
((rc == 1)) && grep -q "nach 1 s abgebrochen" "$ARBEIT/err" && grep -q wineboot-ausgabe "$ARBEIT/err" && ok=1
ergebnis "hängendes Warten wird abgebrochen und zeigt sein Protokoll" "$ok"

# A wait that fails: its code and its log.
: >"$ARBEIT/log"
wine_begrenzt "$ARBEIT/log" sh -c 'echo kaputt; exit 3' 2>"$ARBEIT/err"
rc=$?
ok=0
((rc == 1)) && grep -q "endete mit 3" "$ARBEIT/err" && grep -q kaputt "$ARBEIT/err" && ok=1
ergebnis "gescheitertes Warten zeigt Code und Protokoll" "$ok"

# A Qt test that hangs under Wine: its log up to then, and why it ended.
mkdir -p "$ARBEIT/bin"
cat >"$ARBEIT/bin/wine" <<'STUB'
#!/usr/bin/env bash
# Writes a line to the file Qt Test's "-o <Windows path>,txt" names, then hangs.
ziel="${@: -1}"
ziel="${ziel%,txt}"
ziel="${ziel#Z:}"
printf 'PASS   : TstBeispiel::vorher()\n' >"${ziel//\\//}"
sleep 30
STUB
chmod +x "$ARBEIT/bin/wine"
PATH="$ARBEIT/bin:$PATH" WINEPREFIX="$ARBEIT" OEE_WINE_TEST_S=1 \
    "$HIER/../lib/wine-test.sh" tst_beispiel.exe >"$ARBEIT/out" 2>"$ARBEIT/err"
rc=$?
cat "$ARBEIT/out" >>"$ARBEIT/err"
ok=0
((rc == 124)) && grep -q "TstBeispiel::vorher" "$ARBEIT/out" && grep -q "nach 1 s abgebrochen" "$ARBEIT/err" && ok=1
ergebnis "hängender Qt-Test unter Wine endet mit seinem Protokoll (Code $rc)" "$ok"
exit "$FEHLER"

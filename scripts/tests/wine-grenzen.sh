#!/usr/bin/env bash
# Wine's waits and the Qt tests under Wine end after their time limit and
# show their log, instead of hanging a test run or failing without a word.
# The waits are plain commands here and the Qt test a stand-in for the wine
# launcher that writes its log and then hangs: what is checked is the limit
# and the log, which do not depend on Wine. And no script of the checkout
# runs wine or wineserver without a limit.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../lib/wine.sh
source "$HIER/../lib/wine.sh"
# shellcheck source=../lib/skripte.sh
source "$HIER/../lib/skripte.sh"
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

# "<file>:<line>: <text>" for each wine or wineserver that a line starts as a
# command: not under timeout, wine_begrenzt or wine_befristet (there it is an
# argument), and not put into the background (such a program is ended by its
# script's deadlines and clean-up). Comments, here-documents and the lines of
# a list such as a package list are no commands.
unbegrenzt() { # <script...>
    awk '
        FNR == 1 { ende = ""; liste = 0 }
        ende != "" { if ($0 ~ "^[ \t]*" ende "[ \t]*$") ende = ""; next }
        liste { if ($0 ~ /^[ \t]*\)/) liste = 0; next }
        /^[ \t]*#/ { next }
        /^[ \t]*[A-Za-z_][A-Za-z_0-9]*=\([^)]*$/ { liste = 1; next }
        /(^|[;&|({!'\'']|\$\(|(^|[ \t])(then|do|else|if|while|until|exec))[ \t]*(wine|wineserver)([ \t]|$)/ &&
            !/[^&]&[ \t]*$/ { print FILENAME ":" FNR ": " $0 }
        match($0, /(^|[^<])<<-?[ \t]*['\''"]?[A-Za-z_][A-Za-z_0-9]*/) {
            ende = substr($0, RSTART, RLENGTH)
            sub(/^[^<]*<<-?[ \t]*['\''"]?/, "", ende)
        }' "$@"
}

# The check itself finds what it is meant to.
cat >"$ARBEIT/beispiel.sh" <<'BEISPIEL'
wine msiexec /i paket.msi /qn
wert="$(wine reg query 'HKCU\Environment')"
trap 'wineserver -k' EXIT
if ! wineserver -w; then exit 1; fi
timeout -k 10 60 wine msiexec /x paket.msi /qn
wine_begrenzt "$log" wineserver -w
wine programm.exe >"$log" 2>&1 &
e2e_starten wine programm.exe
# wine in a comment
cat <<TEXT
wine in a here-document
TEXT
PAKETE=(
    wine wine64
)
wineserver -k
BEISPIEL
unbegrenzt "$ARBEIT/beispiel.sh" >"$ARBEIT/err"
ok=0
[[ "$(cut -d: -f2 "$ARBEIT/err" | paste -sd ' ')" == "1 2 3 4 16" ]] && ok=1
ergebnis "unbegrenzte Wine-Aufrufe werden gefunden, begrenzte nicht" "$ok"

mapfile -t SKRIPTE < <(shell_skripte "$HIER/../..")
(cd "$HIER/../.." && unbegrenzt "${SKRIPTE[@]}") >"$ARBEIT/err"
ok=0
[[ ${#SKRIPTE[@]} -gt 0 && ! -s "$ARBEIT/err" ]] && ok=1
ergebnis "jeder Wine-Aufruf der Skripte ist zeitlich begrenzt" "$ok"
exit "$FEHLER"

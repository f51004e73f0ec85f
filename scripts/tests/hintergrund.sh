#!/usr/bin/env bash
# The background job of scripts/test (scripts/lib/hintergrund.sh): a job that
# fails makes the wait fail with its log; one that succeeds does not; and a
# script that is ended while its job runs ends the job with everything the
# job started.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
LIB="$HIER/../lib/hintergrund.sh"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0
ergebnis() { # <name> <ok>
    if (($2)); then echo "PASS: $1"; else echo "FAIL: $1"; sed 's/^/  /' "$ARBEIT/err"; FEHLER=1; fi
}

# In a subshell each, as the library sets the caller's traps.
(
    # shellcheck source=../lib/hintergrund.sh
    source "$LIB"
    hintergrund_starten "$ARBEIT/log" sh -c 'echo kaputt-ausgabe; exit 3'
    hintergrund_abwarten "Probe"
) >/dev/null 2>"$ARBEIT/err"
rc=$?
ok=0
((rc == 1)) && grep -q "gescheitert (Code 3): Probe" "$ARBEIT/err" && grep -q kaputt-ausgabe "$ARBEIT/err" && ok=1
ergebnis "gescheiterter Auftrag: Warten scheitert und zeigt das Protokoll" "$ok"

(
    # shellcheck source=../lib/hintergrund.sh
    source "$LIB"
    hintergrund_starten "$ARBEIT/log" true
    hintergrund_abwarten "Probe"
) >/dev/null 2>"$ARBEIT/err"
rc=$?
ok=0
((rc == 0)) && ok=1
ergebnis "gelungener Auftrag: Warten gelingt" "$ok"

# Where the kernel groups by session, the job's group runs below the
# caller's, whose own group stays as it was.
if [[ -r /proc/self/autogroup ]]; then
    vorher="$(cat /proc/self/autogroup)"
    (
        # shellcheck source=../lib/hintergrund.sh
        source "$LIB"
        hintergrund_starten "$ARBEIT/log" sleep 5
        cat "/proc/$HINTERGRUND_PID/autogroup" /proc/self/autogroup
        kill "$HINTERGRUND_PID"
    ) >"$ARBEIT/out" 2>"$ARBEIT/err"
    ok=0
    { read -r auftrag && read -r selbst; } <"$ARBEIT/out"
    [[ "$auftrag" == *"nice 19" && "$selbst" == "$vorher" ]] && ok=1
    echo "Auftrag: $auftrag; Aufrufer: $selbst (vorher $vorher)" >>"$ARBEIT/err"
    ergebnis "Auftrag läuft unter den Stufen, deren Gruppe bleibt" "$ok"
fi

# The job starts a process of its own and names it; the script then gets
# a TERM, as from Ctrl+C or a CI's time limit.
cat >"$ARBEIT/auftrag.sh" <<'AUFTRAG'
sleep 300 &
echo $! >"$1.neu"
mv "$1.neu" "$1"
wait
AUFTRAG
(
    # shellcheck source=../lib/hintergrund.sh
    source "$LIB"
    hintergrund_starten "$ARBEIT/log" sh "$ARBEIT/auftrag.sh" "$ARBEIT/enkel"
    until [[ -s "$ARBEIT/enkel" ]]; do
        kill -0 "$HINTERGRUND_PID" 2>/dev/null || exit 1
        sleep 0.05
    done
    kill -TERM "$BASHPID"
    echo "nach dem TERM weitergelaufen"
) >"$ARBEIT/out" 2>"$ARBEIT/err"
rc=$?
enkel="$(cat "$ARBEIT/enkel" 2>/dev/null)"
# Ended is gone or a zombie; the signal may take a moment to arrive.
beendet() { [[ ! -e /proc/$1 ]] || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
for _ in $(seq 100); do
    if [[ -z "$enkel" ]] || beendet "$enkel"; then break; fi
    sleep 0.1
done
cat "$ARBEIT/out" >>"$ARBEIT/err"
ok=0
((rc == 143)) && [[ -n "$enkel" ]] && beendet "$enkel" && ! grep -q weitergelaufen "$ARBEIT/out" && ok=1
ergebnis "abgebrochenes Skript beendet den Auftrag samt seiner Prozesse (Code $rc)" "$ok"
if [[ -n "$enkel" ]] && ! beendet "$enkel"; then kill "$enkel" 2>/dev/null; fi
exit "$FEHLER"

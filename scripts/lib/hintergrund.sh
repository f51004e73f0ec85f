# shellcheck shell=bash
# One long job beside a script's own stages: started at once with its output
# in a log, waited for where its result is needed, and ended together with
# every process it started when the script ends first (a failed stage,
# Ctrl+C, a TERM).
#
# hintergrund_starten <log> <command...>: starts the job in a process group
# of its own and sets the script's EXIT, INT and TERM traps.
# hintergrund_abwarten <name>: waits for it and shows its log; returns 1,
# saying so, when it failed.
# hintergrund_beenden: ends it if it still runs (the EXIT trap).
HINTERGRUND_PID=""
HINTERGRUND_LOG=""

hintergrund_starten() {
    HINTERGRUND_LOG="$1"
    shift
    # setsid: a group of its own, so that ending it reaches the compilers a
    # build started, not only its script.
    setsid "$@" >"$HINTERGRUND_LOG" 2>&1 </dev/null &
    HINTERGRUND_PID=$!
    hintergrund_zuruecksetzen
    trap hintergrund_beenden EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# A session of its own is also a scheduling group of its own where the
# kernel groups by session: the job's nice would count only inside it, and
# the job would take half the machine from the stages. The group's own nice
# puts it below them; set once the job has its session, so that it never
# reaches the caller's group.
hintergrund_zuruecksetzen() {
    local i sitzung
    for ((i = 0; i < 100; i++)); do
        sitzung="$(ps -o sid= -p "$HINTERGRUND_PID" 2>/dev/null | tr -d ' ')"
        [[ "$sitzung" == "$HINTERGRUND_PID" || -z "$sitzung" ]] && break
        sleep 0.01
    done
    if [[ "$sitzung" == "$HINTERGRUND_PID" && -w "/proc/$HINTERGRUND_PID/autogroup" ]]; then
        echo 19 >"/proc/$HINTERGRUND_PID/autogroup" 2>/dev/null || true
    fi
}

hintergrund_abwarten() { # <name>
    local rc=0
    if kill -0 "$HINTERGRUND_PID" 2>/dev/null; then
        echo "Warte im Hintergrund auf: $1 …"
    fi
    wait "$HINTERGRUND_PID" || rc=$?
    HINTERGRUND_PID=""
    if ((rc != 0)); then
        echo "FEHLER: im Hintergrund gescheitert (Code $rc): $1; Protokoll $HINTERGRUND_LOG:" >&2
        sed 's/^/  /' "$HINTERGRUND_LOG" >&2
        return 1
    fi
    sed 's/^/  /' "$HINTERGRUND_LOG"
}

hintergrund_beenden() {
    [[ -n "$HINTERGRUND_PID" ]] || return 0
    echo "Beende den Hintergrundauftrag (Protokoll $HINTERGRUND_LOG)" >&2
    kill -TERM -- "-$HINTERGRUND_PID" 2>/dev/null || true
    wait "$HINTERGRUND_PID" 2>/dev/null || true
    HINTERGRUND_PID=""
}

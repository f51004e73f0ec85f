# shellcheck shell=bash
# What the end-to-end scripts share: a work folder, a private X server with
# German settings, the program started with its log, and the clean-up.
# Sources xvfb.sh and warten.sh.
#
# e2e_beginnen [screen]: makes ARBEIT, starts Xvfb, sets the trap that ends
# the program and the server and removes ARBEIT.
# e2e_starten <program> [args...]: starts the program, log in ARBEIT,
# PROGRAMM_PID set. e2e_beenden: ends it.
# fehler <text>: the text and the program's log on stderr, exit 1.
# formular_ecke <xwininfo report>: "X Y" of the form's client area, the
# window's lower 588 rows below the menu bar.
_E2E_HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=xvfb.sh
source "$_E2E_HIER/xvfb.sh"
# shellcheck source=warten.sh
source "$_E2E_HIER/warten.sh"

ARBEIT=""
XVFB_PID=""
PROGRAMM_PID=""

e2e_aufraeumen() {
    [[ -n "$PROGRAMM_PID" ]] && kill "$PROGRAMM_PID" 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    [[ -n "$ARBEIT" ]] && rm -rf "$ARBEIT"
    return 0
}

fehler() {
    echo "FEHLER: $*" >&2
    [[ -f "$ARBEIT/programm.log" ]] && sed 's/^/  programm: /' "$ARBEIT/programm.log" >&2
    exit 1
}

e2e_beginnen() { # [screen]
    ARBEIT="$(mktemp -d)"
    trap e2e_aufraeumen EXIT
    xvfb_starten "$ARBEIT" "${1:-1920x1080x24}" || fehler "kein X-Server"
    # German settings, through LANG only: an LC_ALL naming a locale the C
    # library lacks keeps Xlib from connecting.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LC_NUMERIC LC_TIME
    export LANG=de_DE.UTF-8
}

e2e_starten() { # <program> [args...]
    "$@" >"$ARBEIT/programm.log" 2>&1 &
    PROGRAMM_PID=$!
}

e2e_beenden() {
    kill "$PROGRAMM_PID" 2>/dev/null || true
    wait "$PROGRAMM_PID" 2>/dev/null || true
    PROGRAMM_PID=""
}

formular_ecke() { # <xwininfo report>
    local x y h
    x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$1")"
    y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$1")"
    h="$(sed -n 's/^ *Height: *//p' <<<"$1")"
    echo "$x $((y + h - 588))"
}

# shellcheck shell=bash
# What the end-to-end scripts share: a work folder, a private X server with
# German settings, the program started with its log, a private Wine prefix,
# and the clean-up. Sources xvfb.sh, warten.sh and wine.sh.
#
# e2e_ordner: makes ARBEIT and sets the trap (e2e_aufraeumen); for a script
# that needs no X server.
# e2e_beginnen: e2e_ordner, then Xvfb with the screen E2E_BILDSCHIRM
# (default 1920x1080x24) and German settings.
# e2e_wine_beginnen: after e2e_beginnen, a copy of the tests' Wine prefix
# (WINEPREFIX) in ARBEIT is used from here on; its Wine ends at clean-up.
# e2e_starten <program> [args...]: starts the program, log in ARBEIT,
# PROGRAMM_PID set. e2e_beenden: ends it.
# e2e_nachher <function>: clean-up calls the function too, after the program
# has been ended and before Wine and the X server are.
# fehler <text>: the text and the program's log on stderr, exit 1.
# formular_ecke <xwininfo report>: "X Y" of the form's client area, the
# window's lower 588 rows below the menu bar.
_E2E_HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=xvfb.sh
source "$_E2E_HIER/xvfb.sh"
# shellcheck source=warten.sh
source "$_E2E_HIER/warten.sh"
# One Wine call of a test ends well before CTest ends the whole test (300 s),
# so that the step that hangs is the one reported.
: "${WINE_WARTEN_S:=120}"
# shellcheck source=wine.sh
source "$_E2E_HIER/wine.sh"

ARBEIT=""
XVFB_PID=""
PROGRAMM_PID=""
_E2E_NACHHER=()

e2e_aufraeumen() {
    local f
    if [[ -n "$PROGRAMM_PID" ]]; then kill "$PROGRAMM_PID" 2>/dev/null || true; fi
    # In a subshell: a failing step must not skip the ones after it.
    for f in "${_E2E_NACHHER[@]}"; do ("$f") || true; done
    if [[ -n "$ARBEIT" && "${WINEPREFIX:-}" == "$ARBEIT"/* ]]; then
        timeout -k 10 "$WINE_WARTEN_S" wineserver -k >/dev/null 2>&1 || true
    fi
    if [[ -n "$XVFB_PID" ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    if [[ -n "$ARBEIT" ]]; then rm -rf "$ARBEIT"; fi
    return 0
}

e2e_nachher() { # <function>
    _E2E_NACHHER+=("$1")
}

fehler() {
    echo "FEHLER: $*" >&2
    [[ -f "$ARBEIT/programm.log" ]] && sed 's/^/  programm: /' "$ARBEIT/programm.log" >&2
    exit 1
}

e2e_ordner() {
    ARBEIT="$(mktemp -d)"
    trap e2e_aufraeumen EXIT
}

e2e_beginnen() {
    e2e_ordner
    xvfb_starten "$ARBEIT" "${E2E_BILDSCHIRM:-1920x1080x24}" || fehler "kein X-Server"
    # German settings, through LANG only: an LC_ALL naming a locale the C
    # library lacks keeps Xlib from connecting.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LC_NUMERIC LC_TIME
    export LANG=de_DE.UTF-8
}

# Wine's desktop process belongs to the prefix and keeps the display its
# first program began with; and what a test installs stays in its copy.
e2e_wine_beginnen() {
    cp -a "${WINEPREFIX:?WINEPREFIX fehlt}" "$ARBEIT/prefix"
    wine_vorbereiten "$ARBEIT/prefix" || fehler "das Wine-Präfix $ARBEIT/prefix ist nicht bereit"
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

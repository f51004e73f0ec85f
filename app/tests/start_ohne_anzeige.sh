#!/usr/bin/env bash
# Start-ups that cannot show a window end with exit code 1 and say why in
# German on stderr, one line each, with Qt's own words in it; Qt's abort must
# not come through.
# Usage: start_ohne_anzeige.sh <executable> <executable without version record>
set -uo pipefail
# shellcheck source=../../scripts/lib/e2e.sh
source "$(dirname "$0")/../../scripts/lib/e2e.sh"

PROGRAMM="$1"
OHNE_VERSION="$2"
ANZEIGE="Keine grafische Anzeige erreichbar"
VERSION="Ressource nicht gefunden: Versionsinformation"
# No X server here: what is checked is the start without one.
e2e_ordner
FEHLER=0

# fall <name> <expected lines, |-separated> <command...>
# A line lists &-separated parts it must hold; a part with a leading ! must
# not be in it.
fall() {
    local name="$1" erwartet="$2"
    shift 2
    env -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$@" \
        >"$ARBEIT/out" 2>"$ARBEIT/err" </dev/null
    local code=$?
    local zeilen
    zeilen="$(wc -l <"$ARBEIT/err")"
    local ok=1
    [[ $code == 1 ]] || ok=0
    IFS='|' read -r -a teile <<<"$erwartet"
    [[ $zeilen == "${#teile[@]}" ]] || ok=0
    local i=1 zeile stueck
    for teil in "${teile[@]}"; do
        zeile="$(sed -n "${i}p" "$ARBEIT/err")"
        IFS='&' read -r -a stuecke <<<"$teil"
        for stueck in "${stuecke[@]}"; do
            if [[ $stueck == '!'* ]]; then
                [[ $zeile != *"${stueck#!}"* ]] || ok=0
            else
                [[ $zeile == *"$stueck"* ]] || ok=0
            fi
        done
        i=$((i + 1))
    done
    if ((ok)); then
        echo "PASS: $name"
    else
        echo "FAIL: $name (exit $code, erwartet 1 und: $erwartet)"
        sed 's/^/  stderr: /' "$ARBEIT/err"
        FEHLER=1
    fi
}

# The X11 plugin failed: the line names X11 and keeps what Qt said.
fall "ohne DISPLAY" "$ANZEIGE&X11&could not connect to display&Qt platform plugin" \
    env -u DISPLAY "$PROGRAMM"
fall "X-Server nicht da" "$ANZEIGE&X11&could not connect to display :4711" \
    env DISPLAY=:4711 "$PROGRAMM"
# No X11 involved: Qt's words name the cause, and X11 is not blamed.
fall "unbekannte Plattform" \
    "$ANZEIGE&Could not find the Qt platform plugin \"nonexistent\"&!X11&!DISPLAY" \
    env QT_QPA_PLATFORM=nonexistent "$PROGRAMM"
fall "ohne Versionsdatensatz und DISPLAY" "$VERSION|$ANZEIGE&X11" env -u DISPLAY "$OHNE_VERSION"
exit $FEHLER

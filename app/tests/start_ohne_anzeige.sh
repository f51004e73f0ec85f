#!/usr/bin/env bash
# Start-ups that cannot show a window end with exit code 1 and say why in
# German on stderr, one line each; Qt's abort must not come through.
# Usage: start_ohne_anzeige.sh <executable> <executable without version record>
set -uo pipefail

PROGRAMM="$1"
OHNE_VERSION="$2"
ANZEIGE="Keine grafische Anzeige erreichbar"
VERSION="Ressource nicht gefunden: Versionsinformation"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
FEHLER=0

# fall <name> <expected lines, |-separated> <command...>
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
    local i=1
    for teil in "${teile[@]}"; do
        sed -n "${i}p" "$ARBEIT/err" | grep -qF "$teil" || ok=0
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

fall "ohne DISPLAY" "$ANZEIGE" env -u DISPLAY "$PROGRAMM"
fall "X-Server nicht da" "$ANZEIGE" env DISPLAY=:4711 "$PROGRAMM"
fall "ohne Versionsdatensatz und DISPLAY" "$VERSION|$ANZEIGE" env -u DISPLAY "$OHNE_VERSION"
exit $FEHLER

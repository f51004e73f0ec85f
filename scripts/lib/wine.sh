# shellcheck shell=bash
# Wine for the Windows tests: a private prefix, German settings, no noise.
#
# wine_vorbereiten <prefix>: exports what every wine call of the tests needs
# and creates the prefix once (wineboot takes a while; later runs reuse it);
# returns non-zero, with Wine's log, when that fails or hangs.
# The German locale must exist on the machine, or Wine falls back to English
# number and date formats: deutsches_locale_sicherstellen makes it.

deutsches_locale_sicherstellen() {
    if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
        sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
        locale-gen >/dev/null
    fi
}

# Wine's own waits (wineboot, wineserver -w) end after this many seconds at
# the latest, with Wine's log, instead of hanging a test run.
: "${WINE_WARTEN_S:=300}"

# wine_begrenzt <log> <command...>: runs the command under the time limit,
# its output into <log>; on failure or timeout prints the log and returns 1.
wine_begrenzt() {
    local log="$1" rc=0
    shift
    timeout -k 10 "$WINE_WARTEN_S" "$@" >>"$log" 2>&1 || rc=$?
    ((rc == 0)) && return 0
    if ((rc == 124 || rc == 137)); then
        echo "Wine: \"$*\" nach $WINE_WARTEN_S s abgebrochen; Protokoll:" >&2
    else
        echo "Wine: \"$*\" endete mit $rc; Protokoll:" >&2
    fi
    cat "$log" >&2
    return 1
}

# wine_befristet <command...>: runs the command under the same limit, its
# output as it comes; its own exit code, or 124 with a note on stderr when it
# had to be ended.
wine_befristet() {
    local rc=0
    timeout -k 10 "$WINE_WARTEN_S" "$@" || rc=$?
    if ((rc == 124 || rc == 137)); then
        echo "Wine: \"$*\" nach $WINE_WARTEN_S s abgebrochen" >&2
    fi
    return "$rc"
}

wine_vorbereiten() {
    export WINEPREFIX
    WINEPREFIX="$(realpath -m "$1")"
    export WINEARCH=win64
    export WINEDEBUG=-all
    # No Mono or Gecko download prompts (there is no network), and no menu
    # entries on the host for what an installer puts into the Start menu.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
    # The marker is written last: a prefix whose set-up was cut short is set
    # up again (wineboot completes an existing prefix) rather than used half
    # made.
    local fertig="$WINEPREFIX/.oee-fertig"
    [[ -f "$fertig" ]] && return 0
    mkdir -p "$WINEPREFIX"
    local log="$WINEPREFIX/.oee-vorbereiten.log"
    : >"$log"
    wine_begrenzt "$log" wine wineboot --init || return 1
    # Temporary files on drive Z: like the checkout, so that a test that
    # moves into a temporary folder still finds the paths it was given
    # without a drive letter (which Qt's platform options cannot hold).
    local temp
    temp="$(wine_pfad "${TMPDIR:-/tmp}")"
    wine_begrenzt "$log" wine reg add 'HKCU\Environment' /v TEMP /d "$temp" /f || return 1
    wine_begrenzt "$log" wine reg add 'HKCU\Environment' /v TMP /d "$temp" /f || return 1
    # A crashing program ends at once instead of waiting behind Wine's crash
    # dialog until its test times out.
    wine_begrenzt "$log" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
        /t REG_DWORD /d 0 /f || return 1
    wine_begrenzt "$log" wineserver -w || return 1
    date +%s >"$fertig"
}

# The Windows path of a host path, through drive Z: (the root folder).
wine_pfad() {
    local p
    p="$(realpath -m "$1")"
    printf 'Z:%s' "${p//\//\\}"
}

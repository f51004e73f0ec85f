# shellcheck shell=bash
# Wine for the Windows tests: a private prefix, German settings, no noise.
#
# wine_vorbereiten <prefix>: exports what every wine call of the tests needs
# and creates the prefix once (wineboot takes a while; later runs reuse it).
# The German locale must exist on the machine, or Wine falls back to English
# number and date formats: deutsches_locale_sicherstellen makes it.

deutsches_locale_sicherstellen() {
    if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
        sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
        locale-gen >/dev/null
    fi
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
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        mkdir -p "$WINEPREFIX"
        wine wineboot --init >/dev/null 2>&1
        # Temporary files on drive Z: like the checkout, so that a test that
        # moves into a temporary folder still finds the paths it was given
        # without a drive letter (which Qt's platform options cannot hold).
        local temp
        temp="$(wine_pfad "${TMPDIR:-/tmp}")"
        wine reg add 'HKCU\Environment' /v TEMP /d "$temp" /f >/dev/null 2>&1
        wine reg add 'HKCU\Environment' /v TMP /d "$temp" /f >/dev/null 2>&1
        wineserver -w
    fi
}

# The Windows path of a host path, through drive Z: (the root folder).
wine_pfad() {
    local p
    p="$(realpath -m "$1")"
    printf 'Z:%s' "${p//\//\\}"
}

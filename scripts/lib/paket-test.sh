#!/usr/bin/env bash
# The Debian package as a user gets it: built from a finished build folder,
# checked as Debian checks packages (lintian without errors, warnings or the
# hints on an unhardened or unstripped program; hardening-check on the
# packaged program), installed with apt (which brings its dependencies), the
# installed /usr/bin/oee-rechner started on a private Xvfb, its window
# checked, and the package removed again - also when a step fails.
#
# Usage: scripts/lib/paket-test.sh [BUILD_FOLDER]   (default: build/default)
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
# shellcheck source=warten.sh
source "$(dirname "${BASH_SOURCE[0]}")/warten.sh"

BAU="${1:-$ROOT/build/default}"
BAU="$(cd "$BAU" 2>/dev/null && pwd)" || {
    echo "Pakettest: Build-Ordner ${1:-$ROOT/build/default} fehlt (erst bauen)" >&2
    exit 1
}
PAKET=oee-rechner
PROGRAMM=/usr/bin/oee-rechner
VERSION="$(projektversion "$BAU")"
TITEL="oee-rechner  V.$VERSION"
WARTEN_S=20

fehler() {
    echo "Pakettest: $*" >&2
    exit 1
}

[[ -f "$BAU/CPackConfig.cmake" ]] || fehler "kein fertiger Build in $BAU (erst bauen)"
[[ -n "$VERSION" ]] || fehler "keine Projektversion in $BAU/CMakeCache.txt"
((EUID == 0)) || fehler "apt-get install braucht root"
pakete_sicherstellen "${PAKETE_PAKETTEST[@]}"

ARBEIT="$(mktemp -d)"
# apt reads a local package as its unprivileged user.
chmod 755 "$ARBEIT"
XVFB_PID=""
PROGRAMM_PID=""
INSTALLIERT=""

paket_entfernen() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 "$PAKET" \
        >"$ARBEIT/entfernen.log" 2>&1 || {
        cat "$ARBEIT/entfernen.log" >&2
        return 1
    }
}

aufraeumen() {
    local status=$?
    if [[ -n "$PROGRAMM_PID" ]]; then
        kill "$PROGRAMM_PID" 2>/dev/null || true
        wait "$PROGRAMM_PID" 2>/dev/null || true
    fi
    if [[ -n "$XVFB_PID" ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [[ -n "$INSTALLIERT" ]]; then
        if paket_entfernen && ! installiert && [[ ! -e "$PROGRAMM" ]]; then
            echo "Paket $PAKET wieder entfernt."
        else
            echo "Pakettest: $PAKET ließ sich nicht entfernen (apt-get purge $PAKET)" >&2
            status=1
        fi
    fi
    rm -rf "$ARBEIT"
    exit "$status"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

# A package of the same version would count as installed already, and apt
# would keep the old files: a leftover of an aborted run goes first.
installiert() { [[ "$(dpkg-query -W -f='${Status}' "$PAKET" 2>/dev/null || true)" == *" installed" ]]; }
if installiert; then
    echo "$PAKET ist schon installiert (Rest eines abgebrochenen Laufs?); wird erst entfernt."
    paket_entfernen || fehler "das schon installierte $PAKET ließ sich nicht entfernen"
fi

echo "Baue das Paket ..."
(cd "$ARBEIT" && cpack -G DEB --config "$BAU/CPackConfig.cmake" -B "$ARBEIT") \
    >"$ARBEIT/cpack.log" 2>&1 || {
    cat "$ARBEIT/cpack.log" >&2
    fehler "cpack ist gescheitert"
}
DEB="$(find "$ARBEIT" -maxdepth 1 -name "${PAKET}_${VERSION}_*.deb" | head -n1)"
[[ -n "$DEB" ]] || fehler "cpack hat kein ${PAKET}_${VERSION}_*.deb erzeugt"

# lintian's errors and warnings, and the hints that the program was linked
# without BIND_NOW or keeps sections that Debian strips.
echo "Prüfe $(basename "$DEB") mit lintian ..."
lintian --display-info --tag-display-limit 0 "$DEB" >"$ARBEIT/lintian.log" 2>&1 ||
    { cat "$ARBEIT/lintian.log" >&2; fehler "lintian ist gescheitert"; }
if grep -E '^[EW]: |^I: .*(hardening-no-bindnow|binary-has-unneeded-section)' "$ARBEIT/lintian.log" >&2; then
    fehler "lintian beanstandet das Paket (oben)"
fi
sed 's/^/  lintian: /' "$ARBEIT/lintian.log"

# The packaged program as Debian hardens its own: PIE, stack protector and
# read-only relocations bound at start.
dpkg-deb -x "$DEB" "$ARBEIT/inhalt"
# hardening-check counts checked libc calls (__memcpy_chk ...) in the binary.
# The program's copies all go through the C++ library's inline code, whose
# builtins the compiler never turns into checked calls, so the tool finds
# only unchecked ones although every source is compiled with
# _FORTIFY_SOURCE=2: that is read from the build's compile commands instead.
# Control-flow protection is compiled in too (-fcf-protection), but the
# linker marks a program only when every input is marked, and Debian 12's C
# start files (Scrt1.o, crti.o) are not: no program linked here gets the mark.
hardening-check --nofortify --nocfprotection "$ARBEIT/inhalt$PROGRAMM" >"$ARBEIT/hardening.log" 2>&1 ||
    { cat "$ARBEIT/hardening.log" >&2; fehler "hardening-check: $PROGRAMM ist nicht voll gehärtet"; }
sed 's/^/  /' "$ARBEIT/hardening.log"
BEFEHLE="$BAU/compile_commands.json"
[[ -f "$BEFEHLE" ]] || fehler "$BEFEHLE fehlt"
alle="$(grep -c '"command":' "$BEFEHLE" || true)"
geschuetzt="$(grep '"command":' "$BEFEHLE" | grep -- '-D_FORTIFY_SOURCE=2' | grep -cE -- ' -O[123s]( |")' || true)"
((alle > 0 && geschuetzt == alle)) ||
    fehler "nur $geschuetzt von $alle Quellen mit -D_FORTIFY_SOURCE=2 und Optimierung übersetzt"
echo "  Fortify Source: alle $alle Quellen mit -D_FORTIFY_SOURCE=2 und Optimierung übersetzt"
echo "Installiere $(basename "$DEB") ..."

# From here on the trap removes the package, whatever happens.
INSTALLIERT=1
installieren() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 "$DEB" \
        >"$ARBEIT/installieren.log" 2>&1
}
if ! installieren; then
    # Missing dependencies may only be missing from an old package list.
    apt-get update -q >/dev/null 2>&1 || true
    installieren || {
        cat "$ARBEIT/installieren.log" >&2
        fehler "apt-get install $DEB ist gescheitert"
    }
fi
[[ "$(dpkg-query -W -f='${Version}' "$PAKET")" == "$VERSION" ]] ||
    fehler "nach der Installation ist nicht $PAKET $VERSION installiert"
[[ "$(dpkg -S "$PROGRAMM" 2>/dev/null || true)" == "$PAKET: $PROGRAMM" ]] ||
    fehler "$PROGRAMM kommt nicht aus dem Paket $PAKET"
[[ -x "$PROGRAMM" ]] || fehler "$PROGRAMM ist nicht ausführbar"

xvfb_starten "$ARBEIT" || fehler "kein X-Server"

echo "Starte $PROGRAMM auf $DISPLAY ..."
(
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    cd /
    exec "$PROGRAMM"
) >"$ARBEIT/programm.log" 2>&1 &
PROGRAMM_PID=$!

# The installed program's main window, found from outside as a user sees it.
INFO="$(warte_auf_fenster "$TITEL" "$WARTEN_S" "$PROGRAMM_PID")" || {
    echo "Ausgabe des Programms:" >&2
    cat "$ARBEIT/programm.log" >&2
    fehler "kein sichtbares Fenster \"$TITEL\" (Grund oben)"
}
FENSTER="$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$INFO")"

# xwininfo matches the legacy name; the caption a desktop shows is the
# UTF-8 _NET_WM_NAME, and the class must match the entry's StartupWMClass.
NAME="$(xprop -id "$FENSTER" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')"
[[ "$NAME" == "$TITEL" ]] || fehler "Fenstertitel \"$NAME\", erwartet \"$TITEL\""
KLASSE="$(xprop -id "$FENSTER" -notype WM_CLASS)"
WM_KLASSE="$(sed -n 's/^StartupWMClass=//p' "$ROOT/app/oee-rechner.desktop")"
if [[ -n "$WM_KLASSE" ]]; then
    [[ "$KLASSE" == *"\"$WM_KLASSE\""* ]] ||
        fehler "WM_CLASS ist $KLASSE, der Desktop-Eintrag erwartet \"$WM_KLASSE\""
fi
GROESSE="$(sed -n 's/^ *Width: //p; s/^ *Height: //p' <<<"$INFO" | paste -sd x)"
echo "Fenster \"$NAME\" ($GROESSE) von $PROGRAMM sichtbar; $KLASSE"
echo "Pakettest bestanden."

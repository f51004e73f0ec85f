# shellcheck shell=bash
# Waiting in the scripts that drive a program in a real window. Each wait
# polls its condition until a deadline in seconds instead of sleeping a fixed
# time: a fast machine goes on at once, a slow one gets the whole deadline.
# Needs DISPLAY (scripts/lib/xvfb.sh), x11-utils and netpbm.

# Milliseconds since the epoch, into the named variable. EPOCHREALTIME
# carries the locale's decimal separator.
_warten_jetzt() {
    local t="${EPOCHREALTIME/[.,]/}"
    printf -v "$1" '%s' "$((10#$t / 1000))"
}

# Whether the deadline set by _warten_jetzt + seconds has passed.
_warten_vorbei() { # <end in ms>
    local jetzt
    _warten_jetzt jetzt
    ((jetzt >= $1))
}

# warte_auf_fenster <title> <seconds> [pid]: waits until a window with
# exactly this title is mapped and viewable and prints xwininfo's description
# of it. Returns 1, with the reason and the windows there are on stderr, at
# the deadline or as soon as the process pid has ended.
warte_auf_fenster() {
    local titel="$1" sekunden="$2" pid="${3:-}" info ende
    _warten_jetzt ende
    ende=$((ende + sekunden * 1000))
    while :; do
        if info="$(xwininfo -name "$titel" 2>/dev/null)" && grep -q "IsViewable" <<<"$info"; then
            printf '%s\n' "$info"
            return 0
        fi
        if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
            echo "Das Programm hat sich beendet, bevor ein Fenster \"$titel\" erschien." >&2
            return 1
        fi
        if _warten_vorbei "$ende"; then
            echo "Kein sichtbares Fenster \"$titel\" nach $sekunden s. Fenster:" >&2
            xwininfo -root -tree 2>/dev/null | grep '"' >&2 || true
            return 1
        fi
        sleep 0.1
    done
}

# warte_auf_ruhiges_bild <file.ppm> <seconds> [check...]: takes pictures of
# the whole screen (8-bit PPM) into file until two in a row agree and, if a
# check command is given, it succeeds on that picture (its output is
# dropped). Returns 1 with the reason on stderr at the deadline; file then
# holds the last picture.
warte_auf_ruhiges_bild() {
    local datei="$1" sekunden="$2" vorher="" jetzt ende
    shift 2
    _warten_jetzt ende
    ende=$((ende + sekunden * 1000))
    while :; do
        if xwd -root -silent | xwdtopnm 2>/dev/null | pnmdepth 255 >"$datei" 2>/dev/null &&
            [[ -s "$datei" ]]; then
            jetzt="$(md5sum <"$datei")"
            if [[ "$jetzt" == "$vorher" ]] && { (($# == 0)) || "$@" >/dev/null 2>&1; }; then
                return 0
            fi
            vorher="$jetzt"
        fi
        if _warten_vorbei "$ende"; then
            if (($#)); then
                echo "Nach $sekunden s zeigt der Bildschirm nicht, was $* erwartet." >&2
            else
                echo "Der Bildschirm kommt in $sekunden s nicht zur Ruhe." >&2
            fi
            return 1
        fi
        sleep 0.2
    done
}

# bild_anders <a.ppm> <b.ppm>: a check for warte_auf_ruhiges_bild, true
# when the two pictures differ.
bild_anders() {
    ! cmp -s "$1" "$2"
}

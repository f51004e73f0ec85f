# shellcheck shell=bash
# A private X server for the scripts that start a program in a real window.
#
# xvfb_starten <folder> [screen]: starts Xvfb with the screen (default
# 1920x1080x24) on a display it picks itself, exports
# DISPLAY and sets XVFB_PID; the caller kills XVFB_PID when done. Returns
# non-zero, with the server's log on stderr, if no display comes up in 10 s.
# -noreset: without it Xvfb resets whenever its last client leaves, and a
# program that connects during a reset is turned away - every xwininfo poll
# is such a client.
xvfb_starten() {
    local ordner="$1"
    local bildschirm="${2:-1920x1080x24}"
    Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp -noreset 3>"$ordner/display" \
        2>"$ordner/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [[ -s "$ordner/display" ]] && break
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb ist nicht gestartet:" >&2
            cat "$ordner/xvfb.log" >&2
            return 1
        fi
        sleep 0.05
    done
    [[ -s "$ordner/display" ]] || {
        echo "Xvfb meldet nach 10 s kein Display" >&2
        return 1
    }
    DISPLAY=":$(head -n1 "$ordner/display")"
    export DISPLAY
}

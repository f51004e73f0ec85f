#!/usr/bin/env bash
# apt_aktualisieren (scripts/lib/apt.sh) while another program holds the
# package lists' lock: at its limit it fails with apt's message; within it,
# it waits and succeeds once the lock is free. A real apt-get update on a
# private, empty configuration (no sources, its own lists and cache), so
# that nothing is fetched and the machine's own lists stay as they are.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../lib/apt.sh
source "$HIER/../lib/apt.sh"
ARBEIT="$(mktemp -d)"
HALTER=""
trap '[[ -z "$HALTER" ]] || kill "$HALTER" 2>/dev/null; rm -rf "$ARBEIT"' EXIT
FEHLER=0
ergebnis() { # <name> <ok>
    if (($2)); then echo "PASS: $1"; else echo "FAIL: $1"; sed 's/^/  /' "$ARBEIT/err"; FEHLER=1; fi
}

mkdir -p "$ARBEIT/listen" "$ARBEIT/cache" "$ARBEIT/quellen"
cat >"$ARBEIT/apt.conf" <<KONF
Dir::State::Lists "$ARBEIT/listen";
Dir::Cache "$ARBEIT/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$ARBEIT/quellen";
KONF
export APT_CONFIG="$ARBEIT/apt.conf"

# The lock as apt takes it (fcntl), held until a line comes on "frei".
mkfifo "$ARBEIT/frei"
python3 -c '
import fcntl, os, sys
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
sys.stdin.readline()' "$ARBEIT/listen/lock" "$ARBEIT/gesperrt" <"$ARBEIT/frei" &
HALTER=$!
exec 3>"$ARBEIT/frei"
until [[ -e "$ARBEIT/gesperrt" ]]; do
    kill -0 "$HALTER" 2>/dev/null || { echo "FAIL: die Sperre ließ sich nicht nehmen"; exit 1; }
    sleep 0.05
done

APT_SPERRE_S=0 apt_aktualisieren >/dev/null 2>"$ARBEIT/err"
rc=$?
ok=0
((rc == 1)) && grep -q "Could not get lock" "$ARBEIT/err" && ok=1
ergebnis "gesperrte Paketlisten: nach der Frist gescheitert, mit apt's Meldung" "$ok"

# Freed once apt_aktualisieren says that it waits.
APT_SPERRE_S=60 APT_NOCHMAL_S=0.2 apt_aktualisieren >/dev/null 2>"$ARBEIT/err" &
warter=$!
until grep -q "gesperrt" "$ARBEIT/err"; do
    kill -0 "$warter" 2>/dev/null || break
    sleep 0.05
done
echo frei >&3
wait "$warter"
rc=$?
ok=0
((rc == 0)) && grep -q "warte bis zu 60 s" "$ARBEIT/err" && ok=1
ergebnis "gesperrte Paketlisten: gewartet, nach der Freigabe aktualisiert" "$ok"
exit "$FEHLER"

# shellcheck shell=bash
# apt-get beside another apt (an unattended upgrade, a second run of the
# scripts): it waits for the other one's locks up to APT_SPERRE_S seconds
# instead of failing at once.
#
# APT_WARTEN: the options for apt-get install and purge; they make apt and
# dpkg wait for dpkg's lock.
# apt_aktualisieren: apt-get update. Debian 12's apt ignores the lock
# timeout there and fails at once while another apt holds the package lists,
# so it is tried again until the limit. Its output on stdout, or on stderr
# when it fails.
: "${APT_SPERRE_S:=300}"
: "${APT_NOCHMAL_S:=2}"
# shellcheck disable=SC2034 # the scripts that source this file use it
APT_WARTEN=(-o "DPkg::Lock::Timeout=$APT_SPERRE_S")

apt_aktualisieren() {
    local ende=$((SECONDS + APT_SPERRE_S)) ausgabe gemeldet=""
    # English messages: the lock is recognised by apt's words.
    until ausgabe="$(LC_ALL=C.UTF-8 apt-get update 2>&1)"; do
        if ! grep -q '^E: Could not get lock' <<<"$ausgabe" || ((SECONDS >= ende)); then
            printf '%s\n' "$ausgabe" >&2
            return 1
        fi
        if [[ -z "$gemeldet" ]]; then
            echo "Die Paketlisten sind gesperrt (ein anderes apt läuft); warte bis zu $APT_SPERRE_S s …" >&2
            gemeldet=1
        fi
        sleep "$APT_NOCHMAL_S"
    done
    printf '%s\n' "$ausgabe"
}

# shellcheck shell=bash
# Source entries for `apt-get source`, taken from the machine's own apt
# configuration: every enabled `deb` entry (deb822 paragraphs and one-line
# entries alike, every suite including the security suite) becomes the same
# entry as `deb-src`, in a file of the project's own. So the mirror that the
# machine uses for its binaries serves the sources too, and a host Qt updated
# from the security suite finds its source there.
# shellcheck source=apt.sh
source "$(dirname "${BASH_SOURCE[0]}")/apt.sh"

QUELLEN_DATEI="${QUELLEN_DATEI:-/etc/apt/sources.list.d/oee-rechner-src.sources}"
APT_QUELLEN="${APT_QUELLEN:-/etc/apt}"

# Prints the deb-src paragraphs (deb822) for the configuration under $1.
quellen_ableiten() { # [apt folder]
    local apt="${1:-$APT_QUELLEN}" eigene
    eigene="$(basename "$QUELLEN_DATEI")"
    local dateien=()
    for f in "$apt"/sources.list.d/*.sources; do
        [[ -f "$f" && "$(basename "$f")" != "$eigene" ]] && dateien+=("$f")
    done
    ((${#dateien[@]})) && awk '
        function ausgeben(   i) {
            if (deb && !aus && n) {
                print "Types: deb-src"
                for (i = 1; i <= n; i++) print zeilen[i]
                print ""
            }
            n = 0; deb = 0; aus = 0; feld = ""
        }
        FNR == 1 { ausgeben() }
        /^#/ { next }
        /^[ \t]*$/ { ausgeben(); next }
        /^[ \t]/ { if (feld != "skip") zeilen[++n] = $0; next }
        {
            feld = tolower(substr($0, 1, index($0, ":") - 1))
            wert = substr($0, index($0, ":") + 1)
            if (feld == "types") {
                deb = (" " wert " " ~ /[ \t]deb[ \t]/); feld = "skip"; next
            }
            if (feld == "enabled") { aus = (wert ~ /[Nn][Oo]/); feld = "skip"; next }
            if (feld == "architectures") { feld = "skip"; next }
            zeilen[++n] = $0
        }
        END { ausgeben() }' "${dateien[@]}"
    local listen=()
    [[ -f "$apt/sources.list" ]] && listen+=("$apt/sources.list")
    for f in "$apt"/sources.list.d/*.list; do
        [[ -f "$f" ]] && listen+=("$f")
    done
    ((${#listen[@]})) && awk '
        $1 != "deb" { next }
        {
            signiert = ""; i = 2
            if ($2 ~ /^\[/) {
                while (i <= NF) {
                    o = $i; gsub(/[\[\]]/, "", o)
                    if (o ~ /^signed-by=/) signiert = substr(o, 11)
                    if ($i ~ /\]$/) { i++; break }
                    i++
                }
            }
            if (i + 1 > NF) next
            print "Types: deb-src"; print "URIs: " $i; print "Suites: " $(i + 1)
            komp = ""
            for (j = i + 2; j <= NF && $j !~ /^#/; j++) komp = komp (komp ? " " : "") $j
            if (komp) print "Components: " komp
            if (signiert) print "Signed-By: " signiert
            print ""
        }' "${listen[@]}"
    return 0
}

# Writes the derived entries and refreshes apt's lists when they changed.
quellen_eintragen() {
    local neu
    neu="$(quellen_ableiten "$APT_QUELLEN")"
    [[ -n "$neu" ]] || { echo "Keine deb-Einträge in der apt-Konfiguration gefunden" >&2; return 1; }
    if [[ "$(cat "$QUELLEN_DATEI" 2>/dev/null)" != "$neu" ]]; then
        printf '%s\n' "$neu" >"$QUELLEN_DATEI"
        apt_aktualisieren >/dev/null
    fi
}

# korrekturen_anwenden <folder> <file> <sed expression> [<file> <sed> ...]:
# applies each fix to its file below the folder. A fix that changes nothing
# ends the (sub)shell with 1: the source is not the one it was made for.
korrekturen_anwenden() {
    local ordner="$1" vorher
    shift
    while (($# >= 2)); do
        vorher="$(md5sum <"$ordner/$1")"
        sed -i "$2" "$ordner/$1"
        [[ "$(md5sum <"$ordner/$1")" != "$vorher" ]] || {
            echo "Korrektur greift nicht: $1" >&2
            exit 1
        }
        shift 2
    done
}

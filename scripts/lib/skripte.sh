# shellcheck shell=bash
# shell_skripte <folder>: every shell script below the folder, one path a
# line relative to it: the files named *.sh and those whose first line starts
# a shell; build folders and Git's own files left out.
shell_skripte() {
    local muster='^#!.*[/ ](ba|da)?sh( |$)' datei erste
    while IFS= read -r -d '' datei; do
        datei="${datei#./}"
        if [[ "$datei" == *.sh ]]; then
            echo "$datei"
        elif IFS= read -r erste <"$1/$datei" 2>/dev/null && [[ "$erste" =~ $muster ]]; then
            echo "$datei"
        fi
    done < <(cd "$1" && find . \( -path ./.git -o -path ./build -o -path './build-*' \) -prune -o -type f -print0 |
        sort -z)
}

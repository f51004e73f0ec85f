#!/usr/bin/env bash
# The .exe must run on a bare Windows: every DLL it imports is one that
# Windows itself ships (no Qt, no libstdc++, no libgcc, no winpthread).
# Usage: imports_windows.sh <program.exe>
set -euo pipefail
DLLS="$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)"
[[ -n "$DLLS" ]] || { echo "FEHLER: keine Importe gelesen" >&2; exit 1; }
echo "$DLLS"
# Windows' own libraries (system32) and the API sets that stand for them.
SYSTEM='^(advapi32|comctl32|comdlg32|d3d11|d3d9|dwmapi|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|netapi32|authz|wtsapi32|dwrite|crypt32|bcrypt|mpr|api-ms-win-[a-z0-9-]+)\.dll$'
FREMD="$(grep -Ev "$SYSTEM" <<<"$DLLS" || true)"
if [[ -n "$FREMD" ]]; then
    echo "FEHLER: nicht von Windows: $FREMD" >&2
    exit 1
fi
echo "nur Windows-Systembibliotheken"

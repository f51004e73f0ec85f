#!/usr/bin/env bash
# Runs a test program on a private X server with German settings.
# Usage: unter_xvfb.sh <program> [arguments...]
set -euo pipefail
# shellcheck source=../../scripts/lib/e2e.sh
source "$(dirname "$0")/../../scripts/lib/e2e.sh"

e2e_beginnen
export QT_QPA_PLATFORM=xcb
"$@"

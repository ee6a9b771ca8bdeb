#!/usr/bin/env bash
# The soak run: the same set-up as scripts/test.sh (installs what is missing,
# builds), then the soak under Wine with the arguments given:
#   scripts/soak.sh [SEED [STEPS]]
# The set-up's own output goes to standard error; the soak's to standard output.
source "$(dirname "$0")/setup.sh" >&2
start_wineserver
wine64 "$BUILD_DIR/bin/RuvoTraySoak.exe" "$@"

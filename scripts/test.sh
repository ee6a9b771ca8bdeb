#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine.
set -euo pipefail
LIB="$(dirname "$0")/lib"
source "$LIB/paths.sh"
source "$LIB/packages.sh"
source "$LIB/wine.sh"
source "$LIB/build.sh"
prepare_build
start_wineserver
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"

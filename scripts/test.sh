#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine.
set -euo pipefail
source "$(dirname "$0")/lib/project.sh"
prepare_build
start_wineserver
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"

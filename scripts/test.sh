#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine.
source "$(dirname "$0")/setup.sh"
start_wineserver
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"

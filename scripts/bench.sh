#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark under Wine
# (README, "Measuring"). Arguments go to the program: --short is CI's mode.
source "$(dirname "$0")/setup.sh"
start_wineserver
cd "$BUILD_DIR/bin"
wine64 ruvo_bench.exe "$@"

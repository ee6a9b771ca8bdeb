#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark under Wine
# (README, "Measuring"). Arguments go to the program: --short is CI's mode.
# The set-up's own output goes to standard error; the table to standard output.
source "$(dirname "$0")/setup.sh" >&2
start_wineserver
cd "$BUILD_DIR/bin"
wine64 ruvo_bench.exe "$@"

#!/usr/bin/env bash
# Installs what is missing, makes the Wine prefix, and builds into build/.
set -euo pipefail
LIB="$(dirname "$0")/lib"
source "$LIB/paths.sh"
source "$LIB/packages.sh"
source "$LIB/wine.sh"
source "$LIB/build.sh"
prepare_build

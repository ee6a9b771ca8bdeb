#!/usr/bin/env bash
# Installs what is missing, makes the Wine prefix, and builds into build/.
set -euo pipefail
source "$(dirname "$0")/lib/project.sh"
prepare_build

# Sourced: where the project and its build live.
RUVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$RUVO_ROOT/build}"

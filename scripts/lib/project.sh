# Sourced by the action scripts: every function they run.
RUVO_LIB="$(dirname "${BASH_SOURCE[0]}")"
source "$RUVO_LIB/paths.sh"
source "$RUVO_LIB/packages.sh"
source "$RUVO_LIB/wine.sh"
source "$RUVO_LIB/build.sh"

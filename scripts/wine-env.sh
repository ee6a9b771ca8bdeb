# Sourced: the project's Wine environment in the calling shell.
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"
use_wine_env

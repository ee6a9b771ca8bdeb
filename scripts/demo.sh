#!/usr/bin/env bash
# The main command: installs what is missing, builds (as scripts/test.sh does),
# then runs the demo host under Wine with the arguments given, e.g.
#   scripts/demo.sh --lang de "Wi&Fi ein"
#   printf 'WiFi On\nWiFi Status Only\n' | scripts/demo.sh
# The set-up's own output goes to standard error; the demo's to standard output.
source "$(dirname "$0")/setup.sh" >&2
start_wineserver

# A Windows process keeps the user-interface language it started with; under
# Wine that follows LC_ALL (set through env: the shell itself may lack the
# locale). The demo checks that it runs under the one --lang names.
locale=()
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
    if [ "${args[i]}" = --lang ]; then
        case "${args[i + 1]}" in
            de) locale=(LC_ALL=de_DE.UTF-8) ;;
            en) locale=(LC_ALL=en_US.UTF-8) ;;
        esac
    fi
done

env "${locale[@]}" wine64 "$BUILD_DIR/bin/RuvoTrayDemo.exe" "$@"

# Sourced: one Wine prefix per machine, headless and quiet.

# The environment every Wine run of the project uses; a WINEPREFIX or Wine
# setting already set is kept.
use_wine_env() {
    export WINEPREFIX="${WINEPREFIX:-$HOME/.local/share/ruvotray/wineprefix}"
    export WINEDEBUG="${WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
    export WINEARCH=win64
    case ":$PATH:" in
    *:/usr/lib/wine:*) ;;
    *) export PATH="/usr/lib/wine:$PATH" ;;
    esac
}

# Creates the prefix when missing: null graphics driver, no crash dialog.
ensure_wine_prefix() {
    if [ -f "$WINEPREFIX/.ruvotray-ready" ]; then
        return 0
    fi
    echo "Creating the Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine64 wineboot -i >/dev/null 2>&1 || true
    wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
    wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.ruvotray-ready"
}

# One persistent wineserver for the whole run: later processes then start fast.
# Wine's own services are started here, detached from our output: started by
# a test, they would keep ctest's output pipe open after the test ended.
# A server that is already running (another run's) is used as it is; one
# started here is stopped when the calling script exits.
start_wineserver() {
    if wineserver -p 2>/dev/null; then
        trap 'wineserver -k 2>/dev/null || true' EXIT
    fi
    wine64 cmd.exe /c exit </dev/null >/dev/null 2>&1
}

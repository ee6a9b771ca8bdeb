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

# Makes the prefix: null graphics driver, no crash dialog.
make_wine_prefix() {
    [ -f "$WINEPREFIX/.ruvotray-ready" ] && return 0
    echo "Creating the Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine64 wineboot -i >/dev/null 2>&1 || true
    wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
    wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.ruvotray-ready"
}

# Creates the prefix when missing. Two runs that start at once on a new
# machine make it one after the other (the lock is held by flock alone, not
# by the Wine processes that making it starts).
ensure_wine_prefix() {
    [ -f "$WINEPREFIX/.ruvotray-ready" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    export -f make_wine_prefix
    flock -o -x "$WINEPREFIX.lock" bash -c make_wine_prefix
}

# Seconds the server stays after the last Wine program of the prefix has ended.
RUVO_WINESERVER_LINGER=10

# One wineserver for the whole run, kept while any Wine program of the prefix
# runs and for a while after the last: later processes then start fast, and
# no run stops the server under another run on the same prefix.
# Wine's own services are started here, detached from our output: started by
# a test, they would keep ctest's output pipe open after the test ended.
start_wineserver() {
    wineserver -p"$RUVO_WINESERVER_LINGER" 2>/dev/null || true
    wine64 cmd.exe /c exit </dev/null >/dev/null 2>&1
}

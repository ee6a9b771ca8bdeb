# Sourced by the scripts: one Wine prefix per machine, headless and quiet.
export WINEPREFIX="${WINEPREFIX:-$HOME/.local/share/ruvotray/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win64
WINE_BIN_DIR=/usr/lib/wine
export PATH="$WINE_BIN_DIR:$PATH"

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

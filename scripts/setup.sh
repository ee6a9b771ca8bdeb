# Sourced by the scripts: installs what a fresh Debian machine lacks, makes the
# Wine prefix, and configures and builds the project into build/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 cmake ninja-build googletest)

install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get install ${missing[*]}" >&2
        exit 2
    fi
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# One persistent wineserver for the whole run: later processes then start fast.
# Wine's own services are started here, detached from our output: started by
# a test, they would keep ctest's output pipe open after the test ended.
# A server that is already running (another run's) is used as it is.
start_wineserver() {
    if wineserver -p 2>/dev/null; then
        trap 'wineserver -k 2>/dev/null || true' EXIT
    fi
    wine64 cmd.exe /c exit </dev/null >/dev/null 2>&1
}

install_missing_packages
source "$ROOT/scripts/wine-env.sh"
ensure_wine_prefix
configure_and_build

# Sourced: configures and builds the project into $BUILD_DIR.
configure_and_build() {
    cmake -S "$RUVO_ROOT" -B "$BUILD_DIR" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$RUVO_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# All a fresh Debian machine needs before the tests: the packages, the Wine
# prefix, the build.
prepare_build() {
    install_missing_packages
    use_wine_env
    ensure_wine_prefix
    configure_and_build
}

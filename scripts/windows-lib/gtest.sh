# GoogleTest cross-built for Windows from the sources Debian's libgtest-dev installs, kept
# in the cache like the static Qt. Sourced by scripts/windows, not run.

bsz_windows_googletest() {
    local version hash prefix
    version="$(dpkg-query -W -f='${Version}' libgtest-dev)"
    hash="$(cat "$BSZ_WINDOWS_TOOLCHAIN" | sha256sum | cut -c1-12)"
    prefix="$BSZ_WINDOWS_CACHE/googletest-${version}-$hash"
    if [ -f "$prefix/.complete" ]; then
        echo "Reusing GoogleTest for Windows in $prefix" >&2
        echo "$prefix"
        return 0
    fi
    echo "Building GoogleTest $version for Windows into $prefix" >&2
    rm -rf "$prefix" "$prefix.build"
    {
        cmake -S /usr/src/googletest -B "$prefix.build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$BSZ_WINDOWS_TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
        cmake --build "$prefix.build"
        cmake --install "$prefix.build"
    } >&2
    rm -rf "$prefix.build"
    touch "$prefix/.complete"
    echo "$prefix"
}

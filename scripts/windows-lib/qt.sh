# A static Qt for Windows x86-64, built from Debian's own qt6-base source package with the
# same version as the build machine's Qt (whose moc, rcc and uic the cross build runs).
# Built once into the cache; a changed configuration gets a prefix of its own.
# Sourced by scripts/windows, not run.

# Everything that decides what the built Qt is; its hash names the prefix.
bsz_qt_configuration() {
    printf '%s\n' \
        -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_TESTS=OFF \
        -DFEATURE_dbus=OFF \
        -DFEATURE_sql=OFF \
        -DFEATURE_network=OFF \
        -DFEATURE_printsupport=OFF \
        -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_opengl=OFF \
        -DFEATURE_opengl_dynamic=OFF \
        -DINPUT_opengl=no
}

bsz_qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Prints the prefix of the static Qt for this configuration, building it first if the
# cache has none.
bsz_static_qt() {
    local version hash prefix
    version="$(bsz_qt_source_version)"
    hash="$( { echo "$version"; bsz_qt_configuration; cat "$BSZ_WINDOWS_TOOLCHAIN"; } \
             | sha256sum | cut -c1-12)"
    prefix="$BSZ_WINDOWS_CACHE/qt-${version%%+*}-$hash"
    if [ -f "$prefix/.complete" ]; then
        echo "Reusing the static Qt in $prefix" >&2
    else
        bsz_build_static_qt "$version" "$prefix" >&2
    fi
    echo "$prefix"
}

# apt-get source reads deb-src entries; this one lives in a sources list and a package-list
# folder of the cache's own, named on the command line, so the system's apt stays as it was.
bsz_fetch_qt_source() {
    local version="$1" into="$2"
    local apt_dir="$BSZ_WINDOWS_CACHE/apt"
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/lists/partial" "$into"
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
SOURCES
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
                       -o "Dir::Etc::SourceParts=-"
                       -o "Dir::State::Lists=$apt_dir/lists"
                       -o "APT::Sandbox::User=root")
    (
        trap 'rm -rf "$apt_dir"' EXIT
        apt-get "${apt_options[@]}" update -q
        cd "$into"
        apt-get "${apt_options[@]}" source -q "qt6-base=$version"
    )
}

bsz_build_static_qt() {
    local version="$1" prefix="$2"
    local work="$prefix.work"
    echo "Building a static Qt $version for Windows into $prefix"
    echo "(once; about 5 minutes on 15 cores, 30-40 on 2)"
    rm -rf "$work" "$prefix"
    bsz_fetch_qt_source "$version" "$work/src"
    local source
    source="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
    if [ -z "$source" ]; then
        echo "apt-get source left no qt6-base folder in $work/src" >&2
        return 1
    fi
    local configuration
    mapfile -t configuration < <(bsz_qt_configuration)
    local started=$SECONDS
    cmake -S "$source" -B "$work/build" "${configuration[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$BSZ_WINDOWS_TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$prefix"
    nice cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build"
    touch "$prefix/.complete"
    echo "Built the static Qt in $((SECONDS - started)) s"
    # The build tree takes about 3 GB and is not needed again.
    rm -rf "$work"
}

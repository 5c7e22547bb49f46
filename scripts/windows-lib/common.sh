# Shared by the Windows build's steps: the packages, the cache outside the work tree, the
# step headings. Sourced by scripts/windows, not run.

source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

# The core tests need the cross compiler and Wine; the game, its packages and its smoke
# test the rest.
BSZ_WINDOWS_CORE_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
                           wine64)
BSZ_WINDOWS_PACKAGES=("${BSZ_WINDOWS_CORE_PACKAGES[@]}" fonts-wine dpkg-dev perl nsis
                      xvfb xauth xdotool imagemagick)
BSZ_MINGW_TRIPLE=x86_64-w64-mingw32
BSZ_WINDOWS_TOOLCHAIN="$BSZ_ROOT/cmake/mingw-w64-x86_64.cmake"
BSZ_WINDOWS_OUT="$BSZ_ROOT/build/windows"
# Built once and kept between runs; never inside the work tree, which a clean clone lays anew.
BSZ_WINDOWS_CACHE="${BSZ_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brimstone-zap/windows}"
BSZ_WINE=/usr/lib/wine/wine64
BSZ_WINESERVER=/usr/lib/wine/wineserver64

bsz_step_number=0
bsz_step() {
    bsz_step_number=$((bsz_step_number + 1))
    echo
    echo "==> [$bsz_step_number] $*"
}

bsz_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# A Wine prefix of the build's own, so that no run touches the user's ~/.wine, and one
# Wine server kept up for the whole run. A new server starts Wine's services with its first
# program, which can outlast GoogleTest's 5 s for listing the tests, so a trivial program
# goes first.
bsz_wine_start() {
    export WINEPREFIX="$BSZ_WINDOWS_OUT/wineprefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        "$BSZ_WINE" wineboot --init >/dev/null 2>&1
        "$BSZ_WINESERVER" -w
    fi
    "$BSZ_WINESERVER" -p
    "$BSZ_WINE" cmd.exe /c exit >/dev/null 2>&1
}

bsz_wine_stop() {
    "$BSZ_WINESERVER" -k 2>/dev/null || true
}

# A program built for Windows must need only the DLLs every Windows has: a missing DLL
# stops it before the first line of the game runs. (The api-ms-win-* names are API sets of
# Windows 8 and later; Qt 6 needs Windows 10 anyway.)
BSZ_WINDOWS_SYSTEM_DLLS=(advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d11 d3d12 d3d9 dcomp
                         dwmapi dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt netapi32 ntdll ole32
                         oleaut32 rpcrt4 setupapi shcore shell32 shlwapi user32 userenv uxtheme
                         version winmm ws2_32 wtsapi32
                         api-ms-win-core-synch-l1-2-0 api-ms-win-core-winrt-l1-1-0
                         api-ms-win-core-winrt-string-l1-1-0)
bsz_check_system_dlls_only() {
    local exe="$1" dll foreign=()
    local -A system=()
    for dll in "${BSZ_WINDOWS_SYSTEM_DLLS[@]}"; do
        system["$dll.dll"]=1
    done
    while read -r dll; do
        dll="${dll,,}"
        if [ -z "${system[$dll]:-}" ]; then
            foreign+=("$dll")
        fi
    done < <("$BSZ_MINGW_TRIPLE-objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    if [ ${#foreign[@]} -ne 0 ]; then
        echo "$exe needs DLLs that Windows does not have: ${foreign[*]}" >&2
        return 1
    fi
    echo "$exe needs only system DLLs"
}

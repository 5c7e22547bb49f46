# Shared by the play and test scripts: installs the system packages the build needs.
# Sourced, not run.

BSZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bsz_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

BSZ_BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev
                    libgl-dev fonts-dejavu-core fonts-liberation)
BSZ_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream)
# What CI checks beyond the tests: the formatting and clang-tidy.
BSZ_CI_PACKAGES=(clang-format clang-tidy)

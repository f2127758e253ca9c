# SPDX-License-Identifier: MIT
# Shared by run.sh and test.sh: installs the Debian 12 packages that are
# missing, then configures and builds the program.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libbenchmark-dev
    libdeflate-dev libgif-dev pkg-config
    python3 python3-fonttools python3-pil unicode-data
    fonts-noto-cjk fonts-dejavu-core
    xvfb xauth
    pulseaudio pulseaudio-utils sox
    poppler-utils qpdf mupdf-tools cups printer-driver-cups-pdf strace
    imagemagick gifsicle time librsvg2-bin
    desktop-file-utils appstream dpkg-dev
    clang-format git valgrind
    clang libclang-rt-14-dev
)

install_missing_packages() {
    local missing=() package
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# build_program <build dir> [cmake options...]
build_program() {
    local dir=$1
    shift
    local launcher=()
    # A compiler cache, where the machine has one, makes rebuilds of other clones quick.
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
    cmake --build "$dir" -j "$(nproc)"
}

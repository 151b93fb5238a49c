#!/usr/bin/env bash
# Installs what building and testing Lumora needs on Debian 12. Quick when all is there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang clang-format libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libsdl2-dev libxcb1-dev
    libfreetype-dev libfontconfig-dev           # the X11 medium player's fonts
    fonts-liberation fonts-dejavu-core
    xvfb xauth openbox x11-utils imagemagick xdotool
    pulseaudio pulseaudio-utils sox
    xdg-utils file shared-mime-info time strace
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    libisofs-dev xorriso genisoimage
    g++-mingw-w64-i686-posix doctest-dev wine wine32:i386
    weston xwayland qt6-wayland                 # the programs on a Wayland desktop
    scdoc dpkg-dev lintian desktop-file-utils appstream libxml2-utils man-db libglib2.0-bin  # the package
    stress-ng                                   # four busy cores for bench/editor.sh --busy
    rsync                                       # the peer of pack --into in bench/packinto-sync.sh
    libfuse3-dev fuse3 fuseiso                  # the CD drive of bench/coldstart.sh
    libx11-dev libpulse-dev                     # the bare X11 window of bench/startup-x11.sh
    libfreetype-dev libfontconfig-dev           # lumorun-x11, the medium's own Linux player (and libx11-dev)
    x11-xserver-utils                           # xrdb: the desktop's Xft.dpi for lumorun-x11's scale
)

missing_packages() {
    local package status
    for package in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        if [[ "$status" != "install ok installed" ]]; then
            echo "$package"
        fi
    done
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

mapfile -t missing < <(missing_packages)
if [[ ${#missing[@]} -eq 0 ]]; then
    echo "install-deps: all packages present"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
# The 32-bit Wine that runs the Windows build comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

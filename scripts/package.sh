#!/usr/bin/env bash
# Builds the Debian package of Lumora into BUILDDIR (default build/): package.sh [BUILDDIR]
# The programs are built with Debian's hardening flags, as the distribution builds its own.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$repo/build"}

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build_dir" -j4
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/lumora_*.deb

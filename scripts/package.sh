#!/usr/bin/env bash
# Builds the Debian package of Lumora into BUILDDIR (default build/): package.sh [BUILDDIR]
# The programs are built with Debian's hardening flags, as the distribution builds its own; every
# build of this source takes them from the start (LUMORA_DISTRIBUTION_FLAGS in CMakeLists.txt), so
# a tree that scripts/build.sh has built is packaged as it stands.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$repo/build"}

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DLUMORA_DISTRIBUTION_FLAGS=ON -DLUMORA_SANITIZE=OFF
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/lumora_*.deb

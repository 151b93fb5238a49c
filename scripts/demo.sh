#!/usr/bin/env bash
# Builds Lumora and shows the demo medium: in the player when there is a display, else as a picture.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo/build"

bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh" "$build_dir"

medium="$build_dir/demo-medium"
if [[ -n "${DISPLAY:-}" ]]; then
    exec "$medium/lumorun/lumorun"
fi

picture="$build_dir/demo.png"
QT_QPA_PLATFORM=offscreen "$build_dir/tools/lumotool" render "$medium/lumorun/lumorun.ini" -o "$picture"
echo "No display: the demo menu was rendered to $picture"

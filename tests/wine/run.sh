#!/usr/bin/env bash
# Runs lumorun.exe under Wine in a private X server and compares it with the Linux side:
#   run.sh BUILD_WIN32 [NATIVE_BUILD]
# WINE_ONLY=test_window runs one file of tests; E2E_KEEP=1 keeps the scratch folder.
# NATIVE_BUILD holds lumotool for the side-by-side picture (default: build beside BUILD_WIN32).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILD_WIN32 [NATIVE_BUILD]}" && pwd)
export WINE_LUMOTOOL="${2:-$repo/build}/tools/lumotool"

fixtures=(win32/lumorun.exe tests/win32/recorder.exe tests/win32/faulter.exe tests/win32/messagetext.exe
    tests/win32/childwindows.exe)
missing=$(for f in "${fixtures[@]}"; do [[ -f "$build_dir/$f" ]] || echo "$f"; done)
if [[ -n "$missing" ]]; then
    echo "wine: missing in $build_dir:" $missing >&2
    echo "0 passed, 1 failed"
    exit 1
fi

source "$repo/tests/e2e/env.sh"
source "$here/env.sh"
trap 'wineserver -k 2>/dev/null || true; e2e_teardown' EXIT

e2e_make_home
if ! { e2e_start_x && e2e_start_sound && wine_make_prefix "$build_dir" && wine_build_medium "$build_dir"; }; then
    echo "wine: the test environment could not be set up; logs in $E2E_LOGS" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

e2e_run_tests wine "$here"/${WINE_ONLY:-test_*}.sh

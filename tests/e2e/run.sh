#!/usr/bin/env bash
# Runs the end-to-end tests against the real player in a private X server: run.sh BUILDDIR
# E2E_ONLY=test_window runs one file of tests.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
export E2E_PLAYER="$build_dir/player/lumorun"
export E2E_EDITOR="$build_dir/editor/lumopad"
export E2E_WIZARD="$build_dir/wizard/lumoguide"

if [[ ! -x "$E2E_PLAYER" ]]; then
    echo "e2e: no player at $E2E_PLAYER" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

source "$here/env.sh"
source "$here/medium.sh"
trap e2e_teardown EXIT
unset QT_QPA_PLATFORM

e2e_make_home
e2e_make_desktop
if ! { e2e_start_x && e2e_start_sound && e2e_build_medium; }; then
    echo "e2e: the test environment could not be set up; logs in $E2E_LOGS" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

e2e_run_tests e2e "$here"/${E2E_ONLY:-test_*}.sh

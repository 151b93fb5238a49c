#!/usr/bin/env bash
# Runs the end-to-end tests against the real player in a private X server: run.sh BUILDDIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
export E2E_PLAYER="$build_dir/player/lumorun"
export E2E_EDITOR="$build_dir/editor/lumopad"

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

export E2E_RESULTS="$E2E_SCRATCH/results"
: >"$E2E_RESULTS"
for test in "$here"/test_*.sh; do
    name=$(basename "$test" .sh)
    echo "== $name"
    if ! timeout 300 bash "$test"; then
        echo "fail $name ended early" >>"$E2E_RESULTS"
        echo "FAIL $name ended early"
    fi
done

passed=$(grep -c '^pass ' "$E2E_RESULTS" || true)
failed=$(grep -c '^fail ' "$E2E_RESULTS" || true)
if [[ $failed -gt 0 ]]; then
    echo "e2e: player output:" >&2
    cat "$E2E_LOGS/player.log" >&2 2>/dev/null || true
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

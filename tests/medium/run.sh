#!/usr/bin/env bash
# Runs the shell tests of make, check and pack on the real lumotool: run.sh BUILDDIR
# MEDIUM_ONLY=test_x runs one file of tests. Each file writes "pass NAME" or "fail NAME" lines to
# $MEDIUM_RESULTS; the last line is the sum.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
export LUMOTOOL="$build_dir/tools/lumotool"
export DEMO_MEDIUM="$build_dir/demo-medium"
if [[ ! -x "$LUMOTOOL" || ! -d "$DEMO_MEDIUM" ]]; then
    echo "medium: no lumotool or demo medium in $build_dir" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

MEDIUM_SCRATCH=$(mktemp -d)
export MEDIUM_SCRATCH
export MEDIUM_RESULTS="$MEDIUM_SCRATCH/results"
trap 'rm -rf "$MEDIUM_SCRATCH"' EXIT
: >"$MEDIUM_RESULTS"

for test in "$here"/${MEDIUM_ONLY:-test_*}.sh; do
    name=$(basename "$test" .sh)
    echo "== $name"
    if ! timeout 600 bash "$test"; then
        echo "fail $name ended early" >>"$MEDIUM_RESULTS"
        echo "FAIL $name ended early"
    fi
done

passed=$(grep -c '^pass ' "$MEDIUM_RESULTS" || true)
failed=$(grep -c '^fail ' "$MEDIUM_RESULTS" || true)
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

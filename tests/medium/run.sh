#!/usr/bin/env bash
# Runs lumotool's pack and make against hostile media and targets, each test_*.sh of this folder in
# turn: run.sh BUILDDIR. MEDIUM_ONLY=test_x runs one file. Needs strace, setpriv (util-linux),
# xorriso and isoinfo; the cases of another user's rights need root, which CI has. The last line
# is the tally: "N passed, N failed".
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
export LUMOTOOL="$build_dir/tools/lumotool"
export DEMO_MEDIUM="$build_dir/demo-medium"
MEDIUM_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/lumora-medium.XXXXXX")
export MEDIUM_SCRATCH
export MEDIUM_RESULTS="$MEDIUM_SCRATCH/results"
# Other users must reach the scratch folder for the cases run as one of them.
chmod 0755 "$MEDIUM_SCRATCH"
trap 'chmod -R u+rwx "$MEDIUM_SCRATCH" 2>/dev/null; rm -rf "$MEDIUM_SCRATCH"' EXIT
: >"$MEDIUM_RESULTS"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$MEDIUM_SCRATCH}"

if [[ ! -x "$LUMOTOOL" || ! -f "$DEMO_MEDIUM/lumorun/lumorun.ini" ]]; then
    echo "medium: no lumotool or demo medium in $build_dir" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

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

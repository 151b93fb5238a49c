#!/usr/bin/env bash
# pack --into against cp -a on a medium of 100,000 files in folders of 1,000 (the demo medium with
# them in docs/): packinto.sh BUILDDIR [ROUNDS] [SCRATCH]. The two take turns into fresh folders,
# each after a sync, so neither pays for the other's writes; pack's time includes its check of the
# medium and its own write-out to the disk (cp -a leaves that to the system). Prints each round and
# the ratio of the medians against the target of 1.5; exits 1 over it.
set -euo pipefail

build_dir=$(cd "${1:?usage: packinto.sh BUILDDIR [ROUNDS] [SCRATCH]}" && pwd)
rounds=${2:-3}
lumotool="$build_dir/tools/lumotool"
scratch=$(mktemp -d "${3:-${TMPDIR:-/tmp}}/packinto.XXXXXX")
trap '[[ -n "${KEEP_SCRATCH:-}" ]] || rm -rf "$scratch"' EXIT
target=1.5

medium="$scratch/medium"
cp -a "$build_dir/demo-medium" "$medium"
echo "making 100,000 files of 1 to 4 KB in 100 folders in $medium/docs/bench"
for d in $(seq -w 0 99); do mkdir -p "$medium/docs/bench/d$d"; done
awk -v root="$medium/docs/bench" 'BEGIN {
    line = sprintf("%0127d\n", 0)
    for (d = 0; d < 100; d++) {
        for (f = 0; f < 1000; f++) {
            path = sprintf("%s/d%02d/file%04d.txt", root, d, f)
            n = 8 + (d * 1000 + f) % 25
            for (i = 0; i < n; i++) printf "%s", line > path
            close(path)
        }
    }
}'
sync

# The wall time of a command in milliseconds.
timed() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

copies=() packs=()
for round in $(seq "$rounds"); do
    rm -rf "$scratch/cp" "$scratch/stick"
    sync
    copies+=("$(timed cp -a "$medium" "$scratch/cp")")
    sync
    packs+=("$(timed "$lumotool" pack "$medium" --into "$scratch/stick")")
    echo "round $round: cp -a ${copies[-1]} ms, pack --into ${packs[-1]} ms"
done
again=$(timed "$lumotool" pack "$medium" --into "$scratch/stick")
echo "pack --into again, all in place: $again ms"

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
copy=$(median "${copies[@]}")
pack=$(median "${packs[@]}")
ratio=$(awk -v p="$pack" -v c="$copy" 'BEGIN { printf "%.2f", p / c }')
echo "median: cp -a $copy ms, pack --into $pack ms: ${ratio}x (target at most ${target}x)"
awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r <= t) }'

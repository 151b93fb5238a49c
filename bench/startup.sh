#!/usr/bin/env bash
# The player's start-up against its floors: a bare frameless Qt window showing the same bitmap
# for the time to the first painted frame, and the same bare window playing the menu's start
# sound through the player's sound code for the peak memory (the sound's libraries are part of
# what any menu with a start sound carries). Alternating runs in a private X server; prints the
# medians and their ratios against the targets, and exits 1 when one is over its target.
#   startup.sh BUILDDIR [RUNS]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: startup.sh BUILDDIR [RUNS]}" && pwd)
runs=${2:-10}
program_dir="$build_dir/demo-medium/lumorun"
bitmap="$program_dir/back.bmp"
start_sound="$program_dir/start.wav"
player="$build_dir/player/lumorun"
bare="$build_dir/bench/bench_barewindow"
probe="$build_dir/bench/bench_firstframe"

TIME_TARGET=1.15
MEMORY_TARGET=1.15
# A spot of the bitmap that the player draws nothing over: right of the title, above the panel.
SPOT_X=450 SPOT_Y=60

source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
trap e2e_teardown EXIT
unset QT_QPA_PLATFORM
e2e_make_home
e2e_start_x
e2e_start_sound

find_spot "$bitmap"

results="$E2E_SCRATCH/results"
mkdir -p "$results"

start_player() { LUMORA_PROGRAM_DIR="$program_dir" measure "$results/player" "$player"; }
start_bare() { measure "$results/bare" "$bare" "$bitmap"; }
start_sound() { measure "$results/sound" "$bare" "$bitmap" "$start_sound"; }
rotated_runs start_player start_bare start_sound

if [[ $(wc -l <"$results/player") -ne $runs || $(wc -l <"$results/bare") -ne $runs ||
    $(wc -l <"$results/sound") -ne $runs ]]; then
    echo "startup: some runs gave no first frame" >&2
    exit 1
fi

verdict=0
report lumorun "first frame" ms 1 "$(median 1 "$results/player")" "bare window" "$(median 1 "$results/bare")" \
    $TIME_TARGET || verdict=1
report lumorun "peak memory" MB 1024 "$(median 2 "$results/player")" "bare window with start.wav" \
    "$(median 2 "$results/sound")" $MEMORY_TARGET || verdict=1
awk -v b="$(median 2 "$results/bare")" -v s="$(median 2 "$results/sound")" -v n="$runs" 'BEGIN {
    printf "reference   (median of %d): bare window without a sound %.1f MB; the sound adds %.1f MB\n", n, b / 1024, (s - b) / 1024
}'
phases lumorun "$results/player"
phases "bare window" "$results/bare"
exit $verdict

#!/usr/bin/env bash
# The player's start-up against its floors. For the time to the first painted frame: a bare
# frameless Qt window showing the same bitmap (what any picture on the screen costs), and a
# window that also reads the same menu file with the menu reader and shows as many plain push
# buttons and a label in the text area (what any program showing this menu must do; the player's
# ratio against it is what the player adds). For the peak memory: the bare window playing the
# menu's start sound through the player's sound code (the sound's libraries are part of what any
# menu with a start sound carries). Alternating runs in a private X server; prints the medians and
# their ratios against the targets, and exits 1 when one is over its target. With --busy,
# stress-ng keeps four cores busy and the programs, the X server and the probe run on those cores.
#   startup.sh BUILDDIR [RUNS] [--busy]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: startup.sh BUILDDIR [RUNS] [--busy]}" && pwd)
runs=${2:-10}
busy=${3:-}
program_dir="$build_dir/demo-medium/lumorun"
bitmap="$program_dir/back.bmp"
start_sound="$program_dir/start.wav"
player="$build_dir/player/lumorun"
bare="$build_dir/bench/bench_barewindow"
menu_floor="$build_dir/bench/bench_menuwindow"
probe="$build_dir/bench/bench_firstframe"

TIME_TARGET=1.15
MENU_TIME_TARGET=1.10
MEMORY_TARGET=1.15
# A spot of the bitmap that the player draws nothing over: right of the title, above the panel.
SPOT_X=450 SPOT_Y=60

source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
set_up_desktop "$busy"
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
e2e_start_x
e2e_start_sound

find_spot "$bitmap"

results="$E2E_SCRATCH/results"
mkdir -p "$results"

start_player() { LUMORA_PROGRAM_DIR="$program_dir" measure "$results/player" "$player"; }
start_bare() { measure "$results/bare" "$bare" "$bitmap"; }
start_sound() { measure "$results/sound" "$bare" "$bitmap" "$start_sound"; }
start_menu() { measure "$results/menu" "$menu_floor" "$program_dir/lumorun.ini"; }
rotated_runs start_player start_bare start_sound start_menu

for side in player bare sound menu; do
    if [[ $(wc -l <"$results/$side") -ne $runs ]]; then
        echo "startup: some runs gave no first frame" >&2
        exit 1
    fi
done

verdict=0
report lumorun "first frame" ms 1 "$(median 1 "$results/player")" "bare window" "$(median 1 "$results/bare")" \
    $TIME_TARGET || verdict=1
report lumorun "first frame" ms 1 "$(median 1 "$results/player")" "menu window" "$(median 1 "$results/menu")" \
    $MENU_TIME_TARGET || verdict=1
report lumorun "peak memory" MB 1024 "$(median 2 "$results/player")" "bare window with start.wav" \
    "$(median 2 "$results/sound")" $MEMORY_TARGET || verdict=1
awk -v b="$(median 2 "$results/bare")" -v s="$(median 2 "$results/sound")" -v n="$runs" 'BEGIN {
    printf "reference   (median of %d): bare window without a sound %.1f MB; the sound adds %.1f MB\n", n, b / 1024, (s - b) / 1024
}'
phases lumorun "$results/player"
phases "bare window" "$results/bare"
phases "menu window" "$results/menu"
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
exit $verdict

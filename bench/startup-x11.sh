#!/usr/bin/env bash
# lumorun-x11's start-up against its floors. Time to the first painted frame: a bare X11 window
# showing the same bitmap (bench_barex11window: Xlib, the C library and a static C++ library, as
# the player is linked; what any picture on the screen costs without Qt) and the bare Qt window
# (bench_barewindow). Peak memory: each bare window playing the menu's start sound (the X11 floor
# through libpulse-simple, loaded when the sound starts as the player loads it; the Qt floor
# through the Qt player's sound code). Alternating runs in a private X server with openbox,
# watched by bench_firstframe; prints the medians, the ratios against the X11 floor judged
# against the targets, the ratios against the Qt floor as a reference, and exits 1 over a target.
# With --busy, stress-ng keeps four cores busy and the programs, the X server and the probe run
# on those cores.
#   startup-x11.sh BUILDDIR [RUNS] [--busy]
# Exits 2 when lumorun-x11 (BUILDDIR/x11/lumorun-x11) or a floor is not built.
# No program prints its first frame: the probe starts it and watches the X server, as for the Qt
# and the Windows player. So lumorun-x11, like the floors: maps a top-level window of at least
# 64 x 64 (the "mapped" time), borderless, the size of the background, centred on the 1024 x 768
# screen; puts its first frame on the screen whole and flushed, the bitmap's pixel (SPOT_X,
# SPOT_Y) in its own colour (the first frame is when the probe sees that colour there); finds
# the medium through LUMORA_PROGRAM_DIR here and through its own place when started from the disc
# (coldstart-x11.sh); stays the process that was started (the peak memory is that process's
# VmHWM, read a second after the frame); and ends on SIGTERM, its lock with it, so that the next
# start is not taken for a second instance.
set -euo pipefail

usage="usage: startup-x11.sh BUILDDIR [RUNS] [--busy]"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?$usage}" && pwd)
runs=${2:-10}
busy=${3:-}
program_dir="$build_dir/demo-medium/lumorun"
bitmap="$program_dir/back.bmp"
start_sound="$program_dir/start.wav"
player="$build_dir/x11/lumorun-x11"
bare_x11="$build_dir/bench/bench_barex11window"
bare_qt="$build_dir/bench/bench_barewindow"
probe="$build_dir/bench/bench_firstframe"
if [[ ! -x $player ]]; then
    echo "startup-x11: lumorun-x11 not built ($player)" >&2
    exit 2
fi
for built in "$bare_x11" "$bare_qt" "$probe"; do
    [[ -x $built ]] || { echo "startup-x11: $built is not built" >&2; exit 2; }
done

TIME_TARGET=1.15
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
start_x11() { measure "$results/x11" "$bare_x11" "$bitmap"; }
start_x11_sound() { measure "$results/x11sound" "$bare_x11" "$bitmap" "$start_sound"; }
start_qt() { measure "$results/qt" "$bare_qt" "$bitmap"; }
start_qt_sound() { measure "$results/qtsound" "$bare_qt" "$bitmap" "$start_sound"; }
rotated_runs start_player start_x11 start_x11_sound start_qt start_qt_sound

for side in player x11 x11sound qt qtsound; do
    if [[ $(wc -l <"$results/$side") -ne $runs ]]; then
        echo "startup-x11: some runs gave no first frame ($side)" >&2
        exit 1
    fi
done

# One line "WHAT (median of N): lumorun-x11 v, FLOOR v, ratio r (reference)": not judged.
reference() {
    awk -v what="$1" -v unit="$2" -v d="$3" -v p="$4" -v floor="$5" -v b="$6" -v n="$runs" 'BEGIN {
        printf "%-11s (median of %d): lumorun-x11 %.1f %s, %s %.1f %s, ratio %.3f (reference)\n", what, n, p / d, unit, floor, b / d, unit, p / b
    }'
}

verdict=0
player_time=$(median 1 "$results/player") player_memory=$(median 2 "$results/player")
report lumorun-x11 "first frame" ms 1 "$player_time" "bare X11 window" "$(median 1 "$results/x11")" \
    $TIME_TARGET || verdict=1
report lumorun-x11 "peak memory" MB 1024 "$player_memory" "bare X11 window with start.wav" \
    "$(median 2 "$results/x11sound")" $MEMORY_TARGET || verdict=1
reference "first frame" ms 1 "$player_time" "bare Qt window" "$(median 1 "$results/qt")"
reference "peak memory" MB 1024 "$player_memory" "bare Qt window with start.wav" "$(median 2 "$results/qtsound")"
awk -v x="$(median 2 "$results/x11")" -v xs="$(median 2 "$results/x11sound")" -v q="$(median 2 "$results/qt")" \
    -v qs="$(median 2 "$results/qtsound")" -v n="$runs" 'BEGIN {
    printf "reference   (median of %d): without a sound the bare X11 window %.1f MB, the bare Qt window %.1f MB; the sound adds %.1f MB and %.1f MB\n", n, x / 1024, q / 1024, (xs - x) / 1024, (qs - q) / 1024
}'
phases lumorun-x11 "$results/player"
phases "bare X11" "$results/x11"
phases "bare Qt" "$results/qt"
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
exit $verdict

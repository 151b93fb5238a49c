#!/usr/bin/env bash
# The wizard's start-up against its floor: the time to the first painted frame and the peak memory
# of lumoguide on a copy of the demo medium, and of bench_wizardfloor, a decorated window of the
# wizard's size, place and font with one label and one button. Both start in turn, RUNS times, in a
# private X server with a window manager; with --busy, stress-ng keeps four cores busy and the X
# server, the window manager and both programs run on those same four cores. Prints the medians,
# their ratios (target 1.15 for both) and the machine's load, and exits 1 when one is over target.
#   wizard.sh BUILDDIR [RUNS] [--busy]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: wizard.sh BUILDDIR [RUNS] [--busy]}" && pwd)
runs=${2:-10}
busy=${3:-}
wizard="$build_dir/wizard/lumoguide"
floor="$build_dir/bench/bench_wizardfloor"
probe="$build_dir/bench/bench_firstframe"
title="Setup Wizard - Step 0 of 13"

TIME_TARGET=1.15
MEMORY_TARGET=1.15
# Where each side is looked at, from its window's top-left corner: the sky of the wizard's banner,
# the corner of the floor's label.
WIZARD_SPOT=(2 2)
FLOOR_SPOT=(57 9)

source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
set_up_desktop "$busy"
e2e_start_x

# The wizard reads its folder at start: a copy of the demo medium, so the build stays as it was.
cp -r "$build_dir/demo-medium" "$E2E_SCRATCH/medium"
program_dir="$E2E_SCRATCH/medium/lumorun"

screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}

window_origin() {
    xwininfo -name "$title" 2>/dev/null |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /Map State: IsViewable/ { shown = 1 } END { if (shown) print x, y; else exit 1 }'
}

# Starts the command once, and prints "X Y RRGGBB": where the spot DX, DY of its window lies on the
# screen and the colour it settles on there, which must differ from what shows there without it.
find_window_spot() {
    local dx=$1 dy=$2 x y seen now tries=50
    shift 2
    "$@" >/dev/null 2>&1 &
    local pid=$!
    e2e_wait_for 100 window_origin || { echo "wizard: no window from $1" >&2; return 1; }
    read -r x y < <(window_origin)
    x=$((x + dx)) y=$((y + dy))
    seen=$(screen_pixel "$x" "$y")
    while ((tries-- > 0)); do
        sleep 0.1
        now=$(screen_pixel "$x" "$y")
        [[ $now == "$seen" ]] && break
        seen=$now
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    e2e_wait_for 100 sh -c "! xwininfo -name '$title' >/dev/null 2>&1"
    if ((tries < 0)) || [[ $(screen_pixel "$x" "$y") == "$now" ]]; then
        echo "wizard: no colour of its own at the spot of $1's window" >&2
        return 1
    fi
    echo "$x $y $now"
}

# One start of each side before the runs finds its spot; the probe then refuses a start while a
# window of the run before still shows the colour there.
spot=$(find_window_spot "${WIZARD_SPOT[@]}" "$wizard" "$program_dir")
read -r wizard_x wizard_y wizard_colour <<<"$spot"
spot=$(find_window_spot "${FLOOR_SPOT[@]}" "$floor")
read -r floor_x floor_y floor_colour <<<"$spot"

results="$E2E_SCRATCH/results"
mkdir -p "$results"

start_wizard() {
    screen_x=$wizard_x screen_y=$wizard_y colour=$wizard_colour
    measure "$results/wizard" "$wizard" "$program_dir"
}
start_floor() {
    screen_x=$floor_x screen_y=$floor_y colour=$floor_colour
    measure "$results/floor" "$floor"
}

echo "load before $(cut -d" " -f1-3 /proc/loadavg)${busy:+ (busy: four cores $cores)}"
rotated_runs start_wizard start_floor
echo "load after  $(cut -d" " -f1-3 /proc/loadavg)"

if [[ $(wc -l <"$results/wizard") -ne $runs || $(wc -l <"$results/floor") -ne $runs ]]; then
    echo "wizard: some runs gave no first frame" >&2
    exit 1
fi

verdict=0
report lumoguide "first frame" ms 1 "$(median 1 "$results/wizard")" floor "$(median 1 "$results/floor")" \
    $TIME_TARGET || verdict=1
report lumoguide "peak memory" MB 1024 "$(median 2 "$results/wizard")" floor "$(median 2 "$results/floor")" \
    $MEMORY_TARGET || verdict=1
phases lumoguide "$results/wizard"
phases floor "$results/floor"
exit $verdict

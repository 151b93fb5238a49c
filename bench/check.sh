#!/usr/bin/env bash
# lumotool check on media of 2, 20 and 200 menus (20 buttons each, every menu on one shared
# back.bmp), RUNS times each in turns, and the editor's check after Save on the demo medium's first
# menu. Prints the medians, how the time grows from 20 to 200 menus (target: at most 12 times, ten
# times the menus) and the check after Save (target: at most 50 ms); exits 1 when one is over its
# target. With --busy, stress-ng keeps four cores busy and the checks run on those same cores.
# Writes only below a scratch folder of its own.
#   check.sh BUILDDIR [RUNS] [--busy]
set -euo pipefail

build_dir=$(cd "${1:?usage: check.sh BUILDDIR [RUNS] [--busy]}" && pwd)
runs=${2:-5}
busy=${3:-}
cores=${BENCH_CORES:-0-3}
lumotool="$build_dir/tools/lumotool"
GROWTH_TARGET=12

scratch=$(mktemp -d)
load_pid=
trap '[[ -z $load_pid ]] || kill "$load_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

if [[ $busy == --busy ]]; then
    taskset -cp "$cores" $$ >/dev/null
    stress-ng --cpu 4 --quiet >/dev/null 2>&1 &
    load_pid=$!
    sleep 1
fi

sizes=(2 20 200)
for menus in "${sizes[@]}"; do
    "$build_dir/bench/bench_checkmedia" "$scratch/medium$menus" "$menus"
done

# Milliseconds of one lumotool check of the medium, appended to its results.
check_once() {
    local menus=$1 started ended
    started=$(date +%s%N)
    "$lumotool" check "$scratch/medium$menus" >/dev/null 2>&1 || true # the time counts, not the verdict
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000)) >>"$scratch/times$menus"
}

median_ms() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'
}

echo "load $(cut -d" " -f1-4 /proc/loadavg)"
check_once 2 # the first start loads the libraries for all alike
rm -f "$scratch/times2"
for ((run = 0; run < runs; run++)); do
    for ((i = 0; i < ${#sizes[@]}; i++)); do
        check_once "${sizes[(run + i) % ${#sizes[@]}]}"
    done
done

verdict=0
for menus in "${sizes[@]}"; do
    printf "lumotool check, %3d menus (median of %d): %s ms\n" "$menus" "$runs" "$(median_ms "$scratch/times$menus")"
done
awk -v a="$(median_ms "$scratch/times20")" -v b="$(median_ms "$scratch/times200")" -v t=$GROWTH_TARGET 'BEGIN {
    ratio = sprintf("%.3f", b / a)
    printf "200 menus against 20: ratio %s (target %d): %s\n", ratio, t, ratio + 0 <= t ? "ok" : "over target"
    exit ratio + 0 > t
}' || verdict=1
"$build_dir/bench/bench_editorsavecheck" "$build_dir/demo-medium/lumorun/lumorun.ini" || verdict=1
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
exit $verdict

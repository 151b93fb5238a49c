#!/usr/bin/env bash
# `lumotool make` (the wizard's Finish) on a large background against two floors measured in the
# same run: its peak memory against the same make on a 640 x 480 background (what the program
# needs whatever the picture), and its time against copying the same bitmap and writing it out to
# the disk (`cp`, then `sync` of that file), which is the least a Finish that copies the bitmap
# does. The three take turns, RUNS rounds; prints the medians and their ratios, and exits 1 when
# one is over its target. With --busy, four CPU-bound processes share the benchmark's four cores.
#   make.sh BUILDDIR [RUNS] [--busy]
set -euo pipefail

usage="usage: make.sh BUILDDIR [RUNS] [--busy]"
busy=0
positional=()
for argument in "$@"; do
    if [[ $argument == --busy ]]; then busy=1; else positional+=("$argument"); fi
done
build_dir=$(cd "${positional[0]:?$usage}" && pwd)
runs=${positional[1]:-10}
lumotool="$build_dir/tools/lumotool"

MEMORY_TARGET=1.20
TIME_TARGET=1.50

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumora-make-bench.XXXXXX")
stress_pid=
cleanup() {
    [[ -z $stress_pid ]] || kill "$stress_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A 24-bit BMP of WIDTH x HEIGHT, written field by field (no picture library in between).
write_bmp() {
    python3 - "$@" <<'EOF'
import struct, sys
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
stride = (width * 3 + 3) // 4 * 4
row = bytes((x * 7 + 40) & 0xFF for x in range(stride))
with open(path, "wb") as out:
    out.write(b"BM" + struct.pack("<IHHI", 54 + stride * height, 0, 0, 54))
    out.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, stride * height, 2835, 2835, 0, 0))
    for _ in range(height):
        out.write(row)
EOF
}

mkdir -p "$scratch/pictures"
write_bmp "$scratch/pictures/small.bmp" 640 480
write_bmp "$scratch/pictures/large.bmp" 4000 3000
answers() {
    cat >"$scratch/$1.json" <<EOF
{"caption": "Demo", "background": "$scratch/pictures/$1.bmp",
 "buttons": [{"caption": "&Start", "command": "\\\\setup.exe"}, {"caption": "E&xit"}]}
EOF
}
answers small
answers large

# Appends "MILLISECONDS KILOBYTES" of one run of the command, into a fresh program directory.
measure() {
    local into=$1 start end peak
    shift
    rm -rf "$scratch/program" && mkdir "$scratch/program"
    start=$EPOCHREALTIME
    peak=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v p="$peak" 'BEGIN { printf "%.3f %d\n", (e - s) * 1000, p }' >>"$into"
}
make_small() { measure "$scratch/small" "$lumotool" make "$scratch/small.json" --into "$scratch/program"; }
make_large() { measure "$scratch/large" "$lumotool" make "$scratch/large.json" --into "$scratch/program"; }
copy_large() {
    measure "$scratch/copy" sh -c 'cp "$1" "$2" && sync "$2"' sh "$scratch/pictures/large.bmp" \
        "$scratch/program/large.bmp"
}

median() {
    awk -v c="$1" '{ print $c }' "$2" | sort -n |
        awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One line "WHAT (median of N): make v, FLOOR v, ratio r (target t): ok"; fails over target.
report() {
    local what=$1 unit=$2 divisor=$3 value=$4 floor=$5 floor_value=$6 target=$7
    awk -v what="$what" -v unit="$unit" -v d="$divisor" -v p="$value" -v b="$floor_value" -v t="$target" \
        -v n="$runs" -v floor="$floor" 'BEGIN {
            ratio = p / b
            printf "%-11s (median of %d): make 4000x3000 %.1f %s, %s %.1f %s, ", what, n, p / d, unit, floor, b / d, unit
            printf "ratio %.3f (target %.2f): %s\n", ratio, t, ratio <= t ? "ok" : "over target"
            exit ratio > t
        }'
}

if ((busy)); then
    # This shell, and so every program it starts, on the same four cores as the busy processes.
    taskset -p -c 0-3 $$ >/dev/null
    stress-ng --cpu 4 --quiet &
    stress_pid=$!
fi

make_large >/dev/null # a first run fills the page cache for every side alike
: >"$scratch/large"
starts=(make_small make_large copy_large)
for ((round = 0; round < runs; round++)); do
    echo "round $((round + 1)): load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
    for ((i = 0; i < ${#starts[@]}; i++)); do
        "${starts[(round + i) % ${#starts[@]}]}"
    done
done

verdict=0
report "peak memory" MB 1024 "$(median 2 "$scratch/large")" "make 640x480" "$(median 2 "$scratch/small")" \
    $MEMORY_TARGET || verdict=1
report "time" ms 1 "$(median 1 "$scratch/large")" "cp + sync" "$(median 1 "$scratch/copy")" $TIME_TARGET ||
    verdict=1
awk -v t="$(median 1 "$scratch/small")" 'BEGIN { printf "reference  : make 640x480 %.1f ms\n", t }'
exit $verdict

#!/usr/bin/env bash
# pack --into against the two copies that leave the files on the disk as it does: `rsync -a
# --fsync` (each file under a temporary name, synced, renamed) and `cp -a` followed by one `sync`.
# Two media: the demo medium with four large files (2 GB in all), and the demo medium with 50,000
# files of 1 to 4 KB in 500 folders. The three take turns, in an order that turns each round, into
# fresh folders, each after a `sync`, so none pays for another's writes.
#   packinto-sync.sh BUILDDIR [ROUNDS] [--busy]
# With --busy, stress-ng keeps four cores busy and the copies run on those same four cores.
# LUMOTOOL=PATH measures another build's lumotool on the same media; SCRATCH=FOLDER puts the
# media and the copies there (about 5 GB; default $TMPDIR or /tmp). Prints each round, the medians
# and the ratios of pack's median to each copy's; exits 1 when a ratio is over its target.
set -euo pipefail

build_dir=$(cd "${1:?usage: packinto-sync.sh BUILDDIR [ROUNDS] [--busy]}" && pwd)
rounds=${2:-3}
busy=${3:-}
cores=${BENCH_CORES:-0-3}
lumotool=${LUMOTOOL:-"$build_dir/tools/lumotool"}
RSYNC_TARGET=1.1
CP_SYNC_TARGET=2.0

command -v rsync >/dev/null || {
    echo "packinto-sync.sh: rsync is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
}
scratch=$(mktemp -d "${SCRATCH:-${TMPDIR:-/tmp}}/packinto-sync.XXXXXX")
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n "${KEEP_SCRATCH:-}" ]] || rm -rf "$scratch"
}
trap finish EXIT

if [[ $busy == --busy ]]; then
    # The copies, their write-out and the load share the same cores.
    taskset -cp "$cores" $$ >/dev/null
    stress-ng --cpu 4 --quiet >/dev/null 2>&1 &
    pids+=($!)
fi

# The demo medium with four files of 512 MB of random bytes in media/.
make_large() {
    local medium=$1 i
    cp -a "$build_dir/demo-medium" "$medium"
    mkdir -p "$medium/media"
    for i in 1 2 3 4; do head -c 512M /dev/urandom >"$medium/media/part$i.bin"; done
}

# The demo medium with 50,000 files of 1 to 4 KB in 500 folders of 100 in docs/bench.
make_small() {
    local medium=$1
    cp -a "$build_dir/demo-medium" "$medium"
    mkdir -p "$medium/docs/bench"
    awk -v root="$medium/docs/bench" 'BEGIN {
        line = sprintf("%0127d\n", 0)
        for (d = 0; d < 500; d++) {
            system(sprintf("mkdir -p %s/d%03d", root, d))
            for (f = 0; f < 100; f++) {
                path = sprintf("%s/d%03d/file%03d.txt", root, d, f)
                n = 8 + (d * 100 + f) % 25
                for (i = 0; i < n; i++) printf "%s", line > path
                close(path)
            }
        }
    }'
}

# The command line of one side, copying the medium into a folder that is not there yet.
side_command() {
    local side=$1 medium=$2 into=$3
    case $side in
    pack) command=("$lumotool" pack "$medium" --into "$into") ;;
    rsync) command=(rsync -a --fsync "$medium/" "$into/") ;;
    cp_sync) command=(sh -c 'cp -a "$1" "$2" && sync' sh "$medium" "$into") ;;
    esac
}

# "WALL_MS CPU_MS" of one side's copy of the medium into a fresh folder.
timed() {
    local side=$1 medium=$2 into=$3 start end command=()
    rm -rf "$into"
    sync
    side_command "$side" "$medium" "$into"
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S' -o "$scratch/cpu" "${command[@]}" >/dev/null 2>"$scratch/errors" || {
        echo "packinto-sync.sh: $side failed:" >&2
        cat "$scratch/errors" >&2
        exit 2
    }
    end=$(date +%s%N)
    awk -v wall=$(((end - start) / 1000000)) '{ printf "%d %d\n", wall, ($1 + $2) * 1000 }' "$scratch/cpu"
}

# The median of the first or second column of a file of "WALL_MS CPU_MS" lines.
median() {
    awk -v c="$1" '{ print $c }' "$2" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

verdict=0
# One medium: ROUNDS of the three sides in turn, then the medians and the two ratios.
bench_medium() {
    local what=$1 maker=$2 medium="$scratch/medium" into="$scratch/into"
    local sides=(pack rsync cp_sync) round i side wall cpu line
    echo "== $what: making the medium"
    rm -rf "$medium" "$scratch"/*.times
    "$maker" "$medium"
    sync
    echo "   $(du -sh "$medium" | cut -f1), $(find "$medium" -type f | wc -l) files, $(find "$medium" -type d | wc -l) folders"
    for ((round = 0; round < rounds; round++)); do
        line="round $((round + 1)) (load $(cut -d" " -f1-3 /proc/loadavg)):"
        for ((i = 0; i < ${#sides[@]}; i++)); do
            side=${sides[(round + i) % ${#sides[@]}]}
            timed "$side" "$medium" "$into" >>"$scratch/$side.times"
            read -r wall cpu < <(tail -1 "$scratch/$side.times")
            line+=" $side $wall ms ($cpu ms CPU);"
        done
        echo "   $line"
    done
    rm -rf "$into"
    local pack rsync cp_sync
    pack=$(median 1 "$scratch/pack.times") rsync=$(median 1 "$scratch/rsync.times")
    cp_sync=$(median 1 "$scratch/cp_sync.times")
    echo "   median of $rounds: pack --into $pack ms ($(median 2 "$scratch/pack.times") ms CPU)," \
        "rsync -a --fsync $rsync ms ($(median 2 "$scratch/rsync.times") ms CPU)," \
        "cp -a + sync $cp_sync ms ($(median 2 "$scratch/cp_sync.times") ms CPU)"
    awk -v p="$pack" -v r="$rsync" -v c="$cp_sync" -v rt="$RSYNC_TARGET" -v ct="$CP_SYNC_TARGET" -v w="$what" 'BEGIN {
        a = p / r; b = p / c
        printf "   %s: pack/rsync %.3f (target %.3f): %s; pack/(cp+sync) %.3f (target %.3f): %s\n",
            w, a, rt, a <= rt ? "ok" : "over target", b, ct, b <= ct ? "ok" : "over target"
        exit !(a <= rt && b <= ct)
    }' || verdict=1
}

bench_medium "2 GB medium (4 files of 512 MB and the demo)" make_large
bench_medium "50,000 files in 500 folders (and the demo)" make_small
exit $verdict

# shellcheck shell=bash disable=SC2154
# What the two cold-start benchmarks share: the modelled CD drive with a disc image in it, the disc
# mounted through fuseiso, one cold start measured against the drive's reads, and the verdict.
# Sourced after tests/e2e/env.sh and bench/lib.sh; cd_read_arguments sets `build_dir`, `runs`,
# `probe` and `drive_model`, the caller sets `scratch`.

CD_TIME_TARGET=1.10
CD_SEEKS_TARGET=2

# Reads the arguments both benchmarks take, BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL], into
# build_dir, runs, busy and lumotool (this build's unless --pack names another), and sets the
# probe and the drive model of that build.
cd_read_arguments() {
    local usage=$1 positional=()
    shift
    busy=0 lumotool=''
    while (($#)); do
        case $1 in
        --busy) busy=1 ;;
        --pack) lumotool=$(realpath "${2:?$usage}") && shift ;;
        *) positional+=("$1") ;;
        esac
        shift
    done
    build_dir=$(cd "${positional[0]:?$usage}" && pwd)
    runs=${positional[1]:-10}
    lumotool=${lumotool:-$build_dir/tools/lumotool}
    probe="$build_dir/bench/bench_firstframe"
    drive_model="$build_dir/bench/bench_cdmodel"
}

# Fails with a message when a program the drive needs is missing.
cd_check_tools() {
    local needed
    for needed in fuseiso fusermount3 mountpoint; do
        if ! command -v "$needed" >/dev/null; then
            echo "cold start: $needed is missing (scripts/install-deps.sh)" >&2
            return 2
        fi
    done
    if [[ ! -x $drive_model ]]; then
        echo "cold start: $drive_model was not built (libfuse3-dev)" >&2
        return 2
    fi
}

# Sets drive, disc and reads below the scratch folder. The file systems are unmounted before the
# scratch folder goes: cd_unmount_all belongs in the EXIT trap ahead of e2e_teardown.
cd_prepare() {
    drive="$scratch/drive" disc="$scratch/disc" reads="$scratch/reads.log"
    mkdir -p "$drive" "$disc"
    : >"$reads"
}
cd_unmount_all() {
    if mountpoint -q "$disc"; then fusermount3 -u "$disc"; fi
    # fuseiso lets go of the image a moment after its unmount.
    if mountpoint -q "$drive" && ! e2e_wait_for 50 fusermount3 -u "$drive"; then
        fusermount3 -u -z "$drive"
    fi
    return 0
}

# Everything the script starts from here on (the load, the X server, the drive, the programs)
# shares four cores with four busy processes.
cd_make_busy() {
    taskset -cp 0-3 $$ >/dev/null
    stress-ng --cpu 4 --quiet >/dev/null 2>&1 &
    E2E_PIDS+=($!)
}

# Puts IMAGE into the drive: the drive model serves it as $drive/<its name>.
cd_start_drive() {
    local image=$1
    "$drive_model" "$image" "$drive" "$reads" 2>"$scratch/drive.err" &
    E2E_PIDS+=($!)
    disc_image="$drive/$(basename "$image")"
    if ! e2e_wait_for 50 test -f "$disc_image"; then
        cat "$scratch/drive.err" >&2
        return 1
    fi
}

# The disc mounted anew: what fuseiso and the kernel kept of the last start is gone, and the
# drive's head lies where mounting left it, as after a disc was put in. While it is in, the
# kernel keeps what was read of its files across opens (kernel_cache), as it does for a disc
# mounted as iso9660: by its own default fuseiso has the kernel drop a file's pages at each open.
cd_insert_disc() {
    if mountpoint -q "$disc"; then fusermount3 -u "$disc"; fi
    fuseiso -n "$disc_image" "$disc" -o kernel_cache
    e2e_wait_for 50 test -f "$disc/autorun.inf"
}

# One cold start of the command from a disc put in anew: appends "FIRST_FRAME_MS BYTES SEEKS" to
# a file, with the bytes and seeks the drive served from the program's start to its first frame,
# and the drive's reads of that time to FILE.reads, after a line with where the head lay at the
# start (what the mount read last). The screen spot comes from find_spot.
cd_cold_start() {
    local into=$1 stamp="$scratch/stamp" first_frame
    shift
    cd_insert_disc
    # The start is stamped by the wall clock the drive writes its reads with.
    first_frame=$("$probe" "$screen_x" "$screen_y" "$colour" \
        bash -c 'echo "$EPOCHREALTIME" >"$0" && exec "$@"' "$stamp" "$@" |
        sed -n 's/^first_frame_ms=\([0-9]*\) .*/\1/p')
    sleep "${PAUSE:-0.3}"
    [[ -n $first_frame ]] || return 0
    awk -v from="$(cat "$stamp")" -v ms="$first_frame" -v into="$into.reads" '
        function begin() { print "start at " from ", first frame " ms " ms later, head at block " int(head / 2048) >>into; begun = 1 }
        $1 < from { if ($4 != "B") head = $2 + $3; next }
        !begun { begin() }
        $1 <= from + ms / 1000 { bytes += $3; seeks += ($4 == "1"); print >>into }
        END { if (!begun) begin(); printf "%d %d %d\n", ms, bytes, seeks }' "$reads" >>"$into"
}

# The lines of the verdict for PROGRAM's results against the bare window's; fails over target.
cd_report() {
    local name=$1 program=$2 bare=$3 file label
    if [[ ${CDMODEL_SEGMENTS:-1} != 1 ]]; then
        echo "drive      : its 128 KB buffer in $CDMODEL_SEGMENTS segments (CDMODEL_SEGMENTS), not the benchmark's one"
    fi
    if [[ $(wc -l <"$program") -ne $runs || $(wc -l <"$bare") -ne $runs ]]; then
        echo "cold start: some runs gave no first frame" >&2
        return 1
    fi
    for file in "$program" "$bare"; do
        label=$([[ $file == "$program" ]] && echo "$name" || echo "bare window")
        awk -v name="$label" -v n="$runs" -v t="$(median 1 "$file")" -v b="$(median 2 "$file")" \
            -v s="$(median 3 "$file")" 'BEGIN {
                printf "%-11s (median of %d): first frame %.0f ms; before it %.1f KB read, %s seek(s)\n", name, n, t, b / 1024, s
            }'
    done
    awk -v name="$name" -v p="$(median 1 "$program")" -v b="$(median 1 "$bare")" -v t=$CD_TIME_TARGET \
        -v s="$(median 3 "$program")" -v st=$CD_SEEKS_TARGET 'BEGIN {
            ratio = p / b
            printf "first frame: ratio %.3f (target %.2f): %s\n", ratio, t, ratio <= t ? "ok" : "over target"
            printf "seeks      : %s %s before its first frame (target at most %d): %s\n", name, s, st, s <= st ? "ok" : "over target"
            exit ratio > t || s > st
        }'
}

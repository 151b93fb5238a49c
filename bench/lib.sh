# What the start-up benchmarks share: the private desktop they run on, the pixel that tells the
# first frame, one measured start, medians and the verdict line. Sourced after tests/e2e/env.sh;
# the caller sets `probe` and `runs`.

# The cores a busy run shares with its load.
cores=${BENCH_CORES:-0-3}

# Everything the script starts from here on (the load, the X server, the window manager, the
# programs) shares the cores with four busy processes.
make_busy() {
    taskset -cp "$cores" $$ >/dev/null
    stress-ng --cpu 4 --quiet >/dev/null 2>&1 &
    E2E_PIDS+=($!)
}

# Readies a private home for a run in a private X server, torn down at exit; busy when BUSY is
# "--busy".
set_up_desktop() {
    trap e2e_teardown EXIT
    unset QT_QPA_PLATFORM
    e2e_make_home
    if [[ $1 == --busy ]]; then make_busy; fi
}

# Sets screen_x, screen_y and colour: where the centred window shows pixel SPOT_X, SPOT_Y of the
# bitmap on the 1024 x 768 screen, and its colour.
find_spot() {
    local bitmap=$1 width height
    read -r width height < <(identify -format '%w %h\n' "$bitmap")
    screen_x=$(((1024 - width) / 2 + SPOT_X))
    screen_y=$(((768 - height) / 2 + SPOT_Y))
    colour=$(convert "$bitmap" -crop "1x1+$SPOT_X+$SPOT_Y" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')
}

# Appends "MILLISECONDS KILOBYTES MAPPED_MILLISECONDS CPU_MICROSECONDS" of one start of the command
# to a file (the first frame, the peak memory, when the X server mapped the program's window, and
# the CPU time the program had used by its first frame), then waits PAUSE seconds for the window
# manager to forget the window before the next start.
measure() {
    local into=$1
    shift
    "$probe" "$screen_x" "$screen_y" "$colour" "$@" |
        sed -n 's/^first_frame_ms=\([0-9]*\) peak_rss_kb=\([0-9]*\) mapped_ms=\([0-9]*\) cpu_us=\([0-9]*\)$/\1 \2 \3 \4/p' \
            >>"$into"
    sleep "${PAUSE:-0.3}"
}

# Runs each of the start functions `runs` times, in an order that turns by one each round, so
# no program always starts right after the same other one (the end of the one before, its process
# and its window going away, still costs the machine something).
rotated_runs() {
    local starts=("$@") run i
    for ((run = 0; run < runs; run++)); do
        for ((i = 0; i < ${#starts[@]}; i++)); do
            "${starts[(run + i) % ${#starts[@]}]}"
        done
    done
}

median() {
    local column=$1 file=$2
    awk -v c="$column" '{ print $c }' "$file" | sort -n |
        awk '{ v[NR] = $1 }
             END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One line "where the time goes" for one program's runs: the medians of the time from the process's
# start to its window mapped (start-up: loading the program, reading, creating the window), from
# there to the first painted frame (showing and painting), and of the CPU time its threads had used
# by the first frame (what it cost, whatever the machine gave it).
phases() {
    local name=$1 file=$2 phases="$2.phases"
    awk '{ print $3, $1 - $3, $4 / 1000 }' "$file" >"$phases"
    printf "%-11s : start to window mapped %s ms, mapped to first frame %s ms, CPU time %.1f ms (medians)\n" \
        "$name" "$(median 1 "$phases")" "$(median 2 "$phases")" "$(median 3 "$phases")"
}

# One line "WHAT (median of N): PROGRAM v, FLOOR v, ratio r (target t): ok"; fails over target.
# The ratio is shown to three decimals and judged as shown, so what is read is what is judged.
report() {
    local program=$1 what=$2 unit=$3 divisor=$4 player_value=$5 floor=$6 bare_value=$7 target=$8
    awk -v program="$program" -v what="$what" -v unit="$unit" -v d="$divisor" -v p="$player_value" \
        -v b="$bare_value" -v t="$target" -v n="$runs" -v floor="$floor" 'BEGIN {
            ratio = sprintf("%.3f", p / b) + 0
            printf "%-11s (median of %d): %s %.1f %s, %s %.1f %s, ", what, n, program, p / d, unit, floor, b / d, unit
            printf "ratio %.3f (target %.3f): %s\n", ratio, t, ratio <= t ? "ok" : "over target"
            exit ratio > t
        }'
}

# The world an end-to-end run lives in, all of it below one scratch folder: a private home and
# runtime folder, an X server with a window manager, a PulseAudio null sink and a desktop whose
# "open with" handlers only log what they were asked to open. Sourced by the runners of the
# end-to-end and Wine tests and by the start-up benchmarks.

E2E_PIDS=()

e2e_make_home() {
    E2E_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/lumora-e2e.XXXXXX")
    export E2E_SCRATCH
    export HOME="$E2E_SCRATCH/home"
    export XDG_RUNTIME_DIR="$E2E_SCRATCH/runtime"
    export XDG_CACHE_HOME="$E2E_SCRATCH/cache"
    export E2E_LOGS="$E2E_SCRATCH/logs"
    mkdir -p "$HOME" "$XDG_CACHE_HOME" "$E2E_LOGS"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# A handler for one kind of target: appends "KIND TARGET" to the open log.
e2e_write_handler() {
    local kind=$1
    shift
    local desktop="lumora-e2e-$kind.desktop" mime
    cat >"$XDG_DATA_HOME/applications/$desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=E2E $kind handler
Exec=$E2E_SCRATCH/bin/log-open $kind %u
NoDisplay=true
MimeType=$(printf '%s;' "$@")
DESKTOP
    for mime in "$@"; do
        printf '%s=%s\n' "$mime" "$desktop" >>"$XDG_CONFIG_HOME/mimeapps.list"
    done
}

e2e_make_desktop() {
    export XDG_DATA_HOME="$E2E_SCRATCH/data"
    export XDG_CONFIG_HOME="$E2E_SCRATCH/config"
    export XDG_CONFIG_DIRS=""
    export XDG_DATA_DIRS="$E2E_SCRATCH/system-data"
    export XDG_CURRENT_DESKTOP=X-Generic
    export E2E_OPEN_LOG="$E2E_LOGS/open.log"
    unset BROWSER
    mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME" "$XDG_DATA_DIRS" "$E2E_SCRATCH/bin"
    # Only the MIME database of the system: no real application can answer an open request.
    ln -s /usr/share/mime "$XDG_DATA_DIRS/mime"
    : >"$E2E_OPEN_LOG"

    cat >"$E2E_SCRATCH/bin/log-open" <<'HANDLER'
#!/bin/sh
printf '%s\n' "$*" >>"$E2E_OPEN_LOG"
HANDLER
    chmod 755 "$E2E_SCRATCH/bin/log-open"

    echo '[Default Applications]' >"$XDG_CONFIG_HOME/mimeapps.list"
    e2e_write_handler text text/plain
    e2e_write_handler folder inode/directory
    e2e_write_handler web x-scheme-handler/https x-scheme-handler/http
}

e2e_wait_for() {
    local tries=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [[ $tries -le 0 ]]; then
            return 1
        fi
        sleep 0.1
    done
}

e2e_start_x() {
    local numberfile="$E2E_SCRATCH/display"
    # Xvfb picks a free display itself and tells us its number.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" \
        >"$E2E_LOGS/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 100 test -s "$numberfile" || { echo "e2e: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$numberfile")"
    e2e_wait_for 100 xdpyinfo || { echo "e2e: $DISPLAY does not answer" >&2; return 1; }

    # Staying on top needs a window manager; without one any window covers ours. It finds its
    # theme and settings through the system's folders, which the desktop under test hides.
    XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg \
        openbox >"$E2E_LOGS/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "e2e: openbox did not start" >&2; return 1; }
}

# A weston compositor on the Wayland socket NAME below XDG_RUNTIME_DIR, with the further options
# given (the backend first); sets WESTON_PID, and with --xwayland WESTON_X_DISPLAY, the X display
# weston announces in its log ("xserver listening on display :N"; Xwayland itself starts on the
# first X client). --debug lets weston-screenshooter take pictures of the output.
#   e2e_start_weston NAME --backend=... [OPTIONS...]
e2e_start_weston() {
    local name=$1 log="$E2E_LOGS/weston-$1.log"
    shift
    # Xwayland's sockets lie in the system's X folder, which exists once some X server made it.
    mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null || true
    weston --socket="$name" --log="$log" --debug --width=1024 --height=768 --use-pixman "$@" \
        >"$log.out" 2>&1 &
    WESTON_PID=$!
    e2e_wait_for 100 test -S "$XDG_RUNTIME_DIR/$name" || { echo "e2e: weston did not start" >&2; return 1; }
    if [[ " $* " == *" --xwayland "* ]]; then
        e2e_wait_for 100 grep -q 'xserver listening on display' "$log" ||
            { echo "e2e: weston announced no X display" >&2; return 1; }
        WESTON_X_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | tail -n 1)
    fi
}

e2e_start_sound() {
    # norewinds=1: without it a short sound takes seconds and the monitor records silence.
    pulseaudio -D -n --exit-idle-time=-1 --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=ci norewinds=1" >"$E2E_LOGS/pulseaudio.log" 2>&1
    e2e_wait_for 100 pactl info || { echo "e2e: PulseAudio did not start" >&2; return 1; }
    pactl set-default-sink ci
    export SDL_AUDIODRIVER=pulseaudio
}

e2e_teardown() {
    local pid
    pulseaudio --kill >/dev/null 2>&1 || true
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n "${E2E_SCRATCH:-}" && -z "${E2E_KEEP:-}" ]]; then
        rm -rf "$E2E_SCRATCH"
    fi
}

# Ends what a test file left running of the programs under test, so that it cannot stand in for
# the next file's program (the wizard runs once per display, the editor once per menu file).
e2e_end_leftovers() {
    local program
    for program in "${E2E_PLAYER:-}" "${E2E_EDITOR:-}" "${E2E_WIZARD:-}"; do
        [[ -n "$program" ]] && pkill -KILL -f "^$program( |\$)" 2>/dev/null || true
    done
}

# Runs each test file given in a shell of its own with a time limit (a file that ends early counts
# as a failure) and prints the tally as the last line: "N passed, N failed". When something failed
# the player's log goes to stderr first, under LABEL. False when something failed.
#   e2e_run_tests LABEL FILE...
e2e_run_tests() {
    local label=$1 test name passed failed
    shift
    export E2E_RESULTS="$E2E_SCRATCH/results"
    : >"$E2E_RESULTS"
    for test in "$@"; do
        name=$(basename "$test" .sh)
        echo "== $name"
        if ! timeout 300 bash "$test"; then
            echo "fail $name ended early" >>"$E2E_RESULTS"
            echo "FAIL $name ended early"
        fi
        e2e_end_leftovers
    done

    passed=$(grep -c '^pass ' "$E2E_RESULTS" || true)
    failed=$(grep -c '^fail ' "$E2E_RESULTS" || true)
    if [[ $failed -gt 0 ]]; then
        echo "$label: player output:" >&2
        # Wine's lines end in CR LF.
        tr -d '\r' <"$E2E_LOGS/player.log" >&2 2>/dev/null || true
    fi
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

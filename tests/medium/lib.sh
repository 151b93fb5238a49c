# Helpers of the hostile medium tests, sourced by each test_*.sh that run.sh starts.

source "$(dirname "${BASH_SOURCE[0]}")/../support/verdicts.sh"

# run.sh counts the lines of the results file.
record_verdict() {
    echo "$1 $2" >>"$MEDIUM_RESULTS"
}

# Runs lumotool, keeping its exit status in RC and what it said in OUT and ERR; ends it after
# `timeout` seconds (60 unless TIMEOUT is set), as a hang is a failure too.
tool() {
    RC=0
    timeout -k 5 "${TIMEOUT:-60}" "$LUMOTOOL" "$@" >"$MEDIUM_SCRATCH/out" 2>"$MEDIUM_SCRATCH/err" || RC=$?
    OUT=$(cat "$MEDIUM_SCRATCH/out")
    ERR=$(cat "$MEDIUM_SCRATCH/err")
}

said() {
    grep -qF -- "$1" <<<"$ERR"
}

# A copy of the demo medium at $1, the player in its program folder.
fresh_medium() {
    rm -rf "$1"
    mkdir -p "$1"
    cp -r "$DEMO_MEDIUM/." "$1"
}

# True when the folder holds no temporary file of a write (of today's name or an older one).
no_temporaries() {
    [[ -z "$(find "$1" -maxdepth 1 \( -name '.lumora-*' -o -name '*.lumora-*' \))" ]]
}

# Waits up to ten seconds for a line of the file $1 that holds $2.
wait_for_line() {
    local tries=100
    until grep -qF -- "$2" "$1" 2>/dev/null; do
        tries=$((tries - 1))
        [[ $tries -gt 0 ]] || return 1
        sleep 0.1
    done
}

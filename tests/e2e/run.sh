#!/usr/bin/env bash
# Runs the end-to-end tests against the real player in a private X server: run.sh BUILDDIR
# E2E_ONLY=test_window runs one file of tests (in both passes).
#
# One suite, two binaries: every file runs against the Qt player (or the player LUMORA_PLAYER
# names), then the player's own files run a second time against the Linux medium player
# x11/lumorun-x11 when the build has it. The checks that hold for the Qt player alone say so
# (qt_player_only in lib.sh) and are skipped, with the reason, in the second pass. The last line
# is the tally of both passes: "N passed, N failed".
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
export E2E_PLAYER="${LUMORA_PLAYER:-$build_dir/player/lumorun}"
export E2E_EDITOR="$build_dir/editor/lumopad"
export E2E_WIZARD="$build_dir/wizard/lumoguide"
export E2E_TOOL="$build_dir/tools/lumotool"
x11_player="$build_dir/x11/lumorun-x11"
# The files of the player's behaviour: the second pass runs these.
player_files=(test_window test_startup test_targets test_hostile test_aftermessage test_scaling
    test_packedmedium test_wayland test_accessibility)

# Which player a path is: the Qt player is lumorun, anything else is taken for lumorun-x11.
player_kind() {
    if [[ "$(basename "$1")" == lumorun ]]; then echo qt; else echo x11; fi
}
export E2E_PLAYER_KIND=$(player_kind "$E2E_PLAYER")

if [[ ! -x "$E2E_PLAYER" ]]; then
    echo "e2e: no player at $E2E_PLAYER" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

source "$here/env.sh"
source "$here/medium.sh"
trap e2e_teardown EXIT
unset QT_QPA_PLATFORM

e2e_make_home
e2e_make_desktop
if ! { e2e_start_x && e2e_start_sound && e2e_build_medium; }; then
    echo "e2e: the test environment could not be set up; logs in $E2E_LOGS" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

# The files of one pass that E2E_ONLY leaves: all of them, or the player's.
pass_files() {
    local file name
    for file in "$here"/${E2E_ONLY:-test_*}.sh; do
        name=$(basename "$file" .sh)
        if [[ $1 == all || " ${player_files[*]} " == *" $name "* ]]; then
            [[ -e "$file" ]] && echo "$file"
        fi
    done
}

# Runs one pass of the player $E2E_PLAYER and keeps its tally ("N passed, N failed") in
# $E2E_SCRATCH/tally-NAME, NAME the player's file name.
run_pass() {
    local name files
    name=$(basename "$E2E_PLAYER")
    mapfile -t files < <(pass_files "$1")
    echo "0 passed, 0 failed" >"$E2E_SCRATCH/tally-$name"
    ((${#files[@]} > 0)) || return 0
    e2e_run_tests "e2e ($name)" "${files[@]}" | tee "$E2E_SCRATCH/pass-$name.log" || true
    tail -n 1 "$E2E_SCRATCH/pass-$name.log" >"$E2E_SCRATCH/tally-$name"
}

passes=("$(basename "$E2E_PLAYER")")
if [[ $E2E_PLAYER_KIND == qt ]]; then run_pass all; else run_pass player; fi
if [[ -n "${LUMORA_PLAYER:-}" ]]; then
    : # the one player named
elif [[ -x "$x11_player" ]]; then
    # A world as the first pass found it: what that pass opened, started or wrote on the medium
    # must not stand in for what this one does.
    mv "$E2E_LOGS/player.log" "$E2E_LOGS/player-$(basename "$E2E_PLAYER").log" 2>/dev/null || true
    : >"$E2E_OPEN_LOG"
    rm -rf "$E2E_MEDIUM" "$E2E_PROGRAM_LOG"
    if ! e2e_build_medium; then
        echo "e2e: the medium could not be written again; logs in $E2E_LOGS" >&2
        echo "0 passed, 1 failed"
        exit 1
    fi
    export E2E_PLAYER=$x11_player E2E_PLAYER_KIND=x11
    passes+=(lumorun-x11)
    echo "== the player's files again, on $E2E_PLAYER"
    run_pass player
else
    echo "SKIP the player's files on lumorun-x11 (this build has no $x11_player)"
fi

passed=0 failed=0
for name in "${passes[@]}"; do
    read -r p _ f _ <"$E2E_SCRATCH/tally-$name"
    echo "$name: $p passed, $f failed"
    passed=$((passed + p)) failed=$((failed + f))
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

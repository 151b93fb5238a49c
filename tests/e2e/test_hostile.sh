#!/usr/bin/env bash
# Hostile media on the real player: a 2 GB over.wav, a 144-byte exit.wav at 1 Hz, and buttons of
# 32767 x 32767 pixels. The window keeps reacting at once, the player stays small and ends when
# asked. The main menu's files in a program folder of their own, with these sounds beside them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/hostile"
E2E_PROGRAM_DIR="$WORK/medium/menu"
mkdir -p "$E2E_PROGRAM_DIR" "$WORK/medium/docs"
printf 'A note.\r\n' >"$WORK/medium/docs/Note.TXT"
printf '[autorun]\r\nopen=menu\\lumorun\r\n' >"$WORK/medium/autorun.inf"
cp "$E2E_DATA/lumorun.ini" "$E2E_SCRATCH/medium/menu/back.bmp" "$E2E_PROGRAM_DIR/"
awk 'NR == 6 || NR == 7 { print "32767\r"; next } { print }' "$E2E_DATA/lumorun.ini" \
    >"$E2E_PROGRAM_DIR/lumo_huge.ini" # ButtonWide and ButtonHigh
truncate -s 2G "$E2E_PROGRAM_DIR/over.wav"
# RIFF, a 16-byte format of PCM, 1 channel, 1 Hz, 1 byte a second, 8 bits; 100 samples.
{
    printf 'RIFF\x88\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00'
    printf '\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x08\x00data\x64\x00\x00\x00'
    head -c 100 /dev/zero | tr '\0' '\200'
} >"$E2E_PROGRAM_DIR/exit.wav"

resident_mb() {
    echo $(($(ps -o rss= -p "$PLAYER_PID") / 1024))
}

cpu_seconds() {
    awk '{ print int(($14 + $15) / 100) }' "/proc/$PLAYER_PID/stat"
}

open_menu() {
    point_at 4 $((SCREEN_H - 4))
    start_player "$@"
    WID=$(find_window '^E2E Main$') || true
    if [[ -z "$WID" ]]; then
        fail "the menu of the hostile medium appears${1:+ ($1)}"
        stop_player
        return 1
    fi
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
}

hostile_sounds_hold_the_window_up() {
    open_menu || return 0
    point_at $((X + 200)) $((Y + 260))
    wait_until_still $((X + TEXT_X1)) $((Y + TEXT_Y1)) $((TEXT_X2 - TEXT_X1)) $((TEXT_Y2 - TEXT_Y1)) || true
    text_area_snapshot default
    local bx by
    read -r bx by < <(button_centre 0)
    point_at $((X + bx)) $((Y + by))
    check "with a 2 GB over.wav the description comes at once" wait_until 10 text_area_differs_from default
    text_area_snapshot first
    read -r bx by < <(button_centre 1)
    point_at $((X + bx)) $((Y + by))
    check "and so does the next one" wait_until 10 text_area_differs_from first
    expect_at_most "the player reads no gigabytes of sound" "$(resident_mb)" 150
    point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 7))
    xdotool click 1
    check "an exit.wav at 1 Hz does not hold the end for its 100 s" wait_until 30 player_gone
    stop_player
}

huge_buttons_cost_what_shows() {
    open_menu lumo_huge.ini || return 0
    local before
    before=$(cpu_seconds)
    # The first button covers the window, text area and all: its description is written
    # beneath it, which has it painted again.
    point_at $((X + 100)) $((Y + 200))
    point_at $((X + 300)) $((Y + 250))
    point_at $((X + 50)) $((Y + 150))
    sleep 1 # what the moves ask to be painted has been painted
    expect_at_most "hovering a button of 32767 x 32767 pixels costs no seconds of work" \
        $(($(cpu_seconds) - before)) 1
    xdotool click 1
    check "and a click on it opens its document at once" \
        wait_until 10 grep -qxF "text $WORK/medium/docs/Note.TXT" "$E2E_OPEN_LOG"
    stop_player
}

expect_at_most() {
    if ((${2%.*} <= $3)); then pass "$1"; else fail "$1" "got '$2', expected at most $3"; fi
}

hostile_sounds_hold_the_window_up
huge_buttons_cost_what_shows

#!/usr/bin/env bash
# The player starts on the fixture medium: its window's place, size, stacking and pixels, and its
# refusal of a menu file written by another version, and its start sound.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The left edge of button INDEX is not the bitmap's colour: a button is drawn there.
button_covers() {
    local x=$1 y=$2 index=$3
    local row=$((y + BUTTON_TOP + index * (BUTTON_H + BUTTON_GAP) + BUTTON_H / 2))
    pixel_is_not $((x + BUTTON_LEFT + 4)) $row "$MAIN_COLOUR"
}

buttons_cover() {
    local index
    for ((index = 0; index < $3; index++)); do
        button_covers "$1" "$2" "$index" || return 1
    done
}

pixel_is_not_button() {
    ! button_covers "$@"
}

main_window_stands_centred_on_top() {
    start_player
    local wid x y w h
    wid=$(find_window '^E2E Main$') || true
    if [[ -z "$wid" ]]; then
        fail "main menu window appears with the menu's caption"
        stop_player
        return
    fi
    pass "main menu window appears with the menu's caption"
    read -r x y w h < <(window_geometry "$wid")
    expect_eq "window is the bitmap's size, centred" "$x $y $w $h" "$(centred_geometry $MAIN_W $MAIN_H)"
    check "window stays on top" window_is_above "$wid"
    check "bitmap shows at its place" wait_until 50 pixel_is $((x + MARK_X)) $((y + MARK_Y)) "$MARK_COLOUR"

    local row=$((y + BUTTON_TOP + BUTTON_H / 2))
    check "six buttons stand in a column at their places" wait_until 50 buttons_cover "$x" "$y" 6
    check "bitmap shows beside the button column" \
        pixel_is $((x + BUTTON_LEFT + BUTTON_W + 3)) $row "$MAIN_COLOUR"
    check "bitmap shows below the last button" pixel_is_not_button "$x" "$y" 6
    stop_player
}

corner_menu_stands_top_right() {
    start_player lumo_top.ini
    local wid
    wid=$(find_window '^E2E Corner$') || true
    if [[ -z "$wid" ]]; then
        fail "menu with place option 2 appears"
    else
        expect_eq "place option 2 puts the window top right" "$(window_geometry "$wid")" \
            "$((SCREEN_W - CORNER_W)) 0 $CORNER_W $CORNER_H"
    fi
    stop_player
}

foreign_header_is_refused() {
    start_player badhead.ini
    local message
    message=$(find_window '^Lumora$') || true
    if [[ -z "$message" ]]; then
        fail "a wrong header brings up a message titled Lumora"
        stop_player
        return
    fi
    pass "a wrong header brings up a message titled Lumora"
    check "the player waits for the message to be answered" player_running
    xdotool windowactivate --sync "$message" key --clearmodifiers Return 2>/dev/null || true
    check "answering the message ends the player" wait_until 100 player_gone
    stop_player
}

# Only this test has a start sound: the others listen for the exit sound alone.
start_sound_is_heard() {
    local recording="$E2E_SCRATCH/start.wav" sound="$E2E_PROGRAM_DIR/start.wav"
    sox -n -r 22050 -c 2 -b 16 "$sound" synth 0.3 sine 440 vol 0.5 fade 0.01 0.3 0.02
    start_recording "$recording"
    start_player
    find_window '^E2E Main$' >/dev/null || true
    stop_recording
    stop_player
    rm -f "$sound"
    expect_at_least "start.wav is heard as the menu opens" "$(loudest_sample "$recording")" 0.2
    expect_at_least "start.wav is heard to its end" "$(audible_seconds "$recording")" 0.25
}

point_at 4 $((SCREEN_H - 4)) # keep the pointer off the windows
main_window_stands_centred_on_top
corner_menu_stands_top_right
foreign_header_is_refused
start_sound_is_heard

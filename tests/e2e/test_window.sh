#!/usr/bin/env bash
# The running menu: descriptions on hover and their return, the shell commands of the buttons,
# a sub-menu, the loss of the topmost place, and the exit half of the minimise/exit control with
# its sound.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/window"
mkdir -p "$WORK"

point_at_background() {
    point_at $((X + 100)) $((Y + 260))
}

log_has_line() {
    grep -qxF -- "$2" "$1"
}

text_area_is() {
    text_area_snapshot now
    pictures_equal "$WORK/now.png" "$WORK/$1.png"
}

hover_shows_description_then_default() {
    point_at_background
    wait_until_still $((X + TEXT_X1)) $((Y + TEXT_Y1)) $((TEXT_X2 - TEXT_X1)) $((TEXT_Y2 - TEXT_Y1)) || true
    text_area_snapshot default
    point_at_button $BUTTON_DOCUMENT
    check "hovering a described button shows its description" wait_until 100 text_area_differs_from default

    # The description outlives the move by a third of a second; only a fast snapshot can see it.
    local started=$(now_ms)
    xdotool mousemove $((X + 100)) $((Y + 260))
    text_area_snapshot leaving
    if (($(now_ms) - started < 300)); then
        check "the description stays for a moment after leaving" \
            pictures_differ "$WORK/leaving.png" "$WORK/default.png"
    fi
    check "the default text returns after leaving" wait_until 100 text_area_is default
}

shell_commands_reach_their_handlers() {
    local rows=(
        "$BUTTON_DOCUMENT|text $E2E_MEDIUM/docs/Note.TXT|a document on the medium opens in its handler"
        "$BUTTON_FOLDER|folder $E2E_MEDIUM/docs|a folder on the medium opens in its handler"
        "$BUTTON_WEB|web https://example.org/|a web address opens in its handler"
    )
    local row button line name
    for row in "${rows[@]}"; do
        IFS='|' read -r button line name <<<"$row"
        click_button "$button"
        check "$name" wait_until 200 log_has_line "$E2E_OPEN_LOG" "$line"
        if [[ "$row" == "${rows[0]}" ]]; then
            check "after the first shell command the window is no longer on top" wait_until 100 window_is_not_above "$WID"
        fi
    done
}

program_starts_with_argument_and_directory() {
    click_button $BUTTON_PROGRAM
    # The program writes its directory and its three arguments, one line each.
    wait_until 200 sh -c "[ \$(wc -l <'$E2E_PROGRAM_LOG') -ge 4 ]" || true
    expect_eq "a program on the medium gets its argument and directory" \
        "$(cat "$E2E_PROGRAM_LOG" 2>/dev/null)" \
        "$(printf 'cwd=%s\narg=--drive\narg=D\narg=two words' "$E2E_PROGRAM_DIR/tools")"
}

submenu_replaces_the_menu() {
    click_button $BUTTON_SUBMENU
    check "a sub-menu resizes the window to its bitmap" \
        wait_until 100 geometry_is "$WID" "$(centred_geometry $SUB_W $SUB_H)"
    expect_eq "a sub-menu brings its caption" "$(xdotool getwindowname "$WID")" "E2E Sub"
    read -r X Y _ _ < <(window_geometry "$WID")
    click_button 0 # "Back"
    check "the sub-menu's button brings the main menu back" \
        wait_until 100 geometry_is "$WID" "$(centred_geometry $MAIN_W $MAIN_H)"
    read -r X Y _ _ < <(window_geometry "$WID")
}

exit_control_ends_with_exit_sound() {
    local recording="$WORK/exit.wav" pressed ended
    start_recording "$recording"
    point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 7))
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    pressed=$(now_ms)
    check "the exit half of the control ends the player" wait_until 100 player_gone
    ended=$(now_ms)
    stop_recording
    # The fixture's exit.wav is a 0.4 s tone at half of full scale.
    expect_at_least "the player lives on while exit.wav plays" $((ended - pressed)) 300
    expect_at_least "exit.wav is heard on the sound device" "$(loudest_sample "$recording")" 0.2
    expect_at_least "exit.wav is heard to its end" "$(audible_seconds "$recording")" 0.3
}

point_at 4 $((SCREEN_H - 4))
start_player
WID=$(find_window '^E2E Main$') || true
if [[ -z "$WID" ]]; then
    fail "main menu window appears"
    stop_player
    exit 0
fi
read -r X Y _ _ < <(window_geometry "$WID")
wait_until 50 pixel_is $((X + MARK_X)) $((Y + MARK_Y)) "$MARK_COLOUR" || true

hover_shows_description_then_default
shell_commands_reach_their_handlers
program_starts_with_argument_and_directory
submenu_replaces_the_menu
exit_control_ends_with_exit_sound
stop_player

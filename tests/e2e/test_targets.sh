#!/usr/bin/env bash
# What the pointer and the keys reach on the real player: the minimise/exit control is exactly
# its 32 x 14 area, buttons stand over the text area, and Enter, Space and Alt + the underlined
# letter click a button. The menu lumo_keys.ini has the main menu's bitmap, buttons and control,
# and a text area (100, 20)-(380, 140) that reaches under the right ends of the buttons.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/targets"
mkdir -p "$WORK"
NOTE_LINE="text $E2E_MEDIUM/docs/Note.TXT"
FOLDER_LINE="folder $E2E_MEDIUM/docs"
WEB_LINE="web https://example.org/"

# The text area where no button covers it.
TEXT_X1=150 TEXT_Y1=20 TEXT_X2=380 TEXT_Y2=140

open_log_lines() {
    wc -l <"$E2E_OPEN_LOG"
}

open_log_longer_than() {
    [[ $(open_log_lines) -gt $1 ]]
}

# Waits for the open log to grow past LINES lines (up to 20 s: on a busy machine the desktop's
# handlers take seconds), and says whether the first new line is the one given. The count is
# taken anew at each try: a count taken once, when the wait began, never grows.
last_open_is() {
    wait_until 200 open_log_longer_than "$1" || return 1
    [[ "$(sed -n "$(($1 + 1))p" "$E2E_OPEN_LOG")" == "$2" ]]
}

# The player still runs two seconds on: what a release that must end nothing can be waited for.
player_stays() {
    ! wait_until 20 player_gone
}

window_stays_at() {
    sleep 0.3
    geometry_is "$WID" "$1"
}

start_menu() {
    point_at 4 $((SCREEN_H - 4))
    start_player lumo_keys.ini
    WID=$(find_window '^E2E Keys$') || true
    if [[ -z "$WID" ]]; then
        fail "the menu window appears"
        stop_player
        exit 0
    fi
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_until 100 pixel_is $((X + MARK_X)) $((Y + MARK_Y)) "$MARK_COLOUR" || true
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
}

button_over_the_text_area_is_hovered_and_clicked() {
    point_at $((X + 250)) $((Y + 260))
    wait_until_still $((X + TEXT_X1)) $((Y + TEXT_Y1)) $((TEXT_X2 - TEXT_X1)) $((TEXT_Y2 - TEXT_Y1)) || true
    text_area_snapshot default
    point_at $((X + 120)) $((Y + 52)) # button 0, where the text area lies beneath it
    check "a button over the text area shows its description" wait_until 100 text_area_differs_from default
    local lines
    lines=$(open_log_lines)
    xdotool click 1
    check "a button over the text area is clicked" last_open_is "$lines" "$NOTE_LINE"
    activate_window "$WID" || true
}

text_area_is_no_handle_for_dragging() {
    local geometry
    geometry=$(window_geometry "$WID")
    point_at $((X + 250)) $((Y + 100))
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove_relative -- 30 20
    sleep 0.2
    xdotool mouseup 1
    check "a press on the text area does not drag the window" window_stays_at "$geometry"
}

# The control's area is (360, 8)-(391, 21); its outer right edges reach row 22 of the window.
control_is_exactly_its_area() {
    local geometry
    geometry=$(window_geometry "$WID")
    point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 14))
    xdotool click 1
    check "a click on the row below the exit half does not end the player" player_stays
    point_at $((X + MINEXIT_X + 5)) $((Y + MINEXIT_Y + 14))
    xdotool click 1
    point_at $((X + 150)) $((Y + 250))
    point_at $((X + 200)) $((Y + 280))
    check "after a click on the row below the control the window does not follow the pointer" \
        window_stays_at "$geometry"
}

keys_click_the_focused_button() {
    activate_window "$WID" || true
    local lines rows row key line name
    # Start-up gives the first button the focus; each row moves it or names a button.
    rows=(
        "Return|$NOTE_LINE|Enter clicks the focused button"
        "Tab Return|$FOLDER_LINE|Tab, then Enter clicks the next button"
        "Tab space|$WEB_LINE|Space clicks the focused button"
        "alt+f|$FOLDER_LINE|Alt + the underlined letter clicks its button"
        "alt+n|$NOTE_LINE|Alt + another letter clicks its own button"
    )
    for row in "${rows[@]}"; do
        IFS='|' read -r key line name <<<"$row"
        lines=$(open_log_lines)
        # shellcheck disable=SC2086 # a row may hold two keys
        xdotool key --delay 150 $key
        check "$name" last_open_is "$lines" "$line"
        activate_window "$WID" || true
    done
}

# A press on the exit half counts when released on the column just right of the area (x = 32) or
# the row just below it (y = 14); one pixel further it does nothing.
release_edges_of_the_exit_half() {
    local rows=(
        "33 6|player_stays|released at x = 33, beyond the control, does nothing"
        "24 15|player_stays|released at y = 15, beyond the control, does nothing"
        "32 6|player_gone|released at x = 32 ends the player"
        "24 14|player_gone|released at y = 14 ends the player"
    )
    local row at outcome name rx ry
    for row in "${rows[@]}"; do
        IFS='|' read -r at outcome name <<<"$row"
        read -r rx ry <<<"$at"
        start_menu
        xdotool mousemove $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 6)) mousedown 1
        xdotool mousemove $((X + MINEXIT_X + rx)) $((Y + MINEXIT_Y + ry)) mouseup 1
        if [[ $outcome == player_gone ]]; then
            check "a press on the exit half $name" wait_until 100 player_gone
        else
            check "a press on the exit half $name" player_stays
        fi
        stop_player
    done
}

start_menu
button_over_the_text_area_is_hovered_and_clicked
text_area_is_no_handle_for_dragging
control_is_exactly_its_area
keys_click_the_focused_button
stop_player
release_edges_of_the_exit_half

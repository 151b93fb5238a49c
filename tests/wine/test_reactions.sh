#!/usr/bin/env bash
# lumorun.exe's reactions under Wine: the minimise/exit control's exact mouse target, dragging the
# background, buttons above the text area, and no text-area revert while a waiting sound plays.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/reactions"
mkdir -p "$WORK"

# The player still runs two seconds on: what a release that must end nothing can be waited for.
player_stays() {
    ! wait_until 20 player_gone
}

text_area_differs_from_picture() {
    text_area_snapshot now
    pictures_differ "$WORK/now.png" "$1"
}

window_place() {
    window_geometry "$WID" | cut -d' ' -f1-2
}

window_is_minimised() {
    xprop -id "$WID" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}

# press X Y, release X Y: window-relative, left button
press_release() {
    xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
    sleep 0.15
    xdotool mousemove $((X + $3)) $((Y + $4))
    sleep 0.15
    xdotool mouseup 1
    sleep 0.4
}

control_snapshot() {
    snapshot $((X + MINEXIT_X)) $((Y + MINEXIT_Y)) 32 15 "$WORK/$1.png"
}

control_reacts_only_to_its_own_area() {
    local cx=$MINEXIT_X cy=$MINEXIT_Y place
    control_snapshot raised
    # The row below the 32 x 14 area is the background's, though the control's lines reach into it.
    press_release $((cx + 24)) $((cy + 14)) $((cx + 24)) $((cy + 14))
    check "a click just below the exit half leaves the program running" player_stays
    place=$(window_place)
    press_release $((cx + 5)) $((cy + 14)) $((cx + 5)) $((cy + 14))
    xdotool mousemove $((X + 200)) $((Y + 250))
    sleep 0.3
    expect_eq "a click just below the minimise half leaves no drag behind" "$(window_place)" "$place"
    press_release $((cx + 24)) $((cy + 6)) $((cx + 24)) $((cy + 40))
    check "a press on the exit half released outside does nothing" player_stays
    control_snapshot after
    check "and the control is raised again" pictures_equal "$WORK/after.png" "$WORK/raised.png"
    press_release $((cx + 24)) $((cy + 6)) $((cx + 5)) $((cy + 6))
    check "a press on the exit half released on the minimise half ends nothing" player_stays
    check "nor minimises the window" wait_until 5 sh -c "! xprop -id $WID WM_STATE | grep -q Iconic"
    press_release $((cx + 5)) $((cy + 6)) $((cx + 5)) $((cy + 6))
    check "a click on the minimise half minimises the window" wait_until 30 window_is_minimised
    xdotool windowactivate "$WID" 2>/dev/null || xdotool windowmap "$WID"
    wait_until 100 window_is_active "$WID" || true
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
}

background_drags_the_window() {
    local x0=$X y0=$Y
    press_release 100 270 140 300
    check "dragging the background moves the window with the pointer" \
        wait_until 100 sh -c "[ \"\$(xwininfo -id $WID | awk '/Absolute upper-left X:/ { x = \$NF } /Absolute upper-left Y:/ { y = \$NF } END { print x, y }')\" = '$((x0 + 40)) $((y0 + 30))' ]"
    read -r X Y _ _ < <(window_geometry "$WID")
    local place
    place=$(window_place)
    xdotool mousemove $((X + 100)) $((Y + 270)) mousedown 3 mousemove $((X + 150)) $((Y + 290)) mouseup 3
    sleep 0.4
    expect_eq "the right button does not drag" "$(window_place)" "$place"
    press_release 300 100 340 120 # inside the text area
    expect_eq "the text area is no handle for dragging" "$(window_place)" "$place"
}

buttons_lie_above_the_text_area() {
    local before
    MENU_TITLE="^Wine Overlap$" start_menu lumo_overlap.ini || { fail "the overlap menu appears"; return; }
    point_at $((X + 200)) $((Y + 250))
    text_area_blank=$WORK/overlap-blank.png
    snapshot $((X + 150)) $((Y + 40)) 230 100 "$text_area_blank"
    point_at $((X + 120)) $((Y + 52)) # the right part of the first button, under the text area's rectangle
    snapshot $((X + 150)) $((Y + 40)) 230 100 "$WORK/overlap-hover.png"
    check "hovering a button where the text area lies over it shows its description" \
        pictures_differ "$WORK/overlap-hover.png" "$text_area_blank"
    before=$(recorded_lines)
    xdotool click 1
    check "clicking it there starts its command" wait_until 200 more_recorded_than "$before"
    wait_until 100 window_is_active "$WID" || true # the menu takes the focus back
    local place
    place=$(window_place)
    press_release 300 120 340 150 # the empty text area
    expect_eq "an empty text area is no handle for dragging either" "$(window_place)" "$place"
    end_player
}

# A folder of its own with a 1.5 s change.wav: while it plays the emptied text area stays empty,
# though a revert to the old default text was due 333 ms after the pointer left the description.
text_area_stays_empty_while_change_wav_plays() {
    local dir="$E2E_MEDIUM/sounds"
    mkdir -p "$dir"
    cp "$E2E_PROGRAM_DIR/lumorun.exe" "$dir/"
    cp "$WINE_DATA/lumo_revert.ini" "$dir/lumorun.ini"
    cp "$WINE_DATA/lumo_next.ini" "$dir/"
    wine_bitmap "$dir/back.bmp" "${MAIN_W}x${MAIN_H}" "$MAIN_COLOUR"
    sox -n -r 44100 -c 1 -b 16 "$dir/change.wav" synth 1.5 sine 440 vol 0.3
    convert -size "$((TEXT_X2 - TEXT_X1))x$((TEXT_Y2 - TEXT_Y1))" "xc:rgb($MAIN_COLOUR)" "$WORK/empty.png"

    : >"$E2E_LOGS/player.log"
    (cd "$E2E_SCRATCH" && exec wine 'D:\sounds\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
    WID=$(find_window '^Wine Revert$') || { fail "the revert menu appears"; return; }
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
    point_at_button 0
    sleep 0.2
    point_at_button 1 # no description: the default text is due back in 333 ms
    xdotool click 1
    sleep 0.6
    text_area_snapshot during1
    sleep 0.5
    text_area_snapshot during2
    check "the text area stays empty through change.wav" \
        sh -c "[ \"\$(compare -metric AE '$WORK/during1.png' '$WORK/empty.png' null: 2>&1)\" = 0 ] &&
               [ \"\$(compare -metric AE '$WORK/during2.png' '$WORK/empty.png' null: 2>&1)\" = 0 ]"
    check "then the new menu shows" wait_until 100 sh -c "xdotool search --onlyvisible --name '^Wine Next\$'"
    check "with its default text" wait_until 100 text_area_differs_from_picture "$WORK/empty.png"
    end_player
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
        start_menu || { fail "the menu appears for a release $name"; continue; }
        xdotool mousemove $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 6)) mousedown 1
        xdotool mousemove $((X + MINEXIT_X + rx)) $((Y + MINEXIT_Y + ry)) mouseup 1
        if [[ $outcome == player_gone ]]; then
            check "a press on the exit half $name" wait_until 100 player_gone
        else
            check "a press on the exit half $name" player_stays
        fi
        end_player
    done
}

if ! start_menu; then
    fail "the menu window appears"
    exit 0
fi
control_reacts_only_to_its_own_area
background_drags_the_window
end_player
buttons_lie_above_the_text_area
text_area_stays_empty_while_change_wav_plays
release_edges_of_the_exit_half

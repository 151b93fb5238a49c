#!/usr/bin/env bash
# The editor on the fixture medium, driven as an author drives it: the settings window and the
# preview, a right drag of the buttons, a handle drag of the text area, the nudge pad held, each
# undone and redone by the keys.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh" # e2e_write_handler

WORK="$E2E_SCRATCH/editor"
mkdir -p "$WORK"
INVERTED_MAIN="215,165,95" # the background's colour with its pixels inverted

start_editor() {
    # A second start in this session: no first-use note in the way.
    mkdir -p "$XDG_CONFIG_HOME/lumopad"
    echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini"
    LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_EDITOR" "$@" >>"$E2E_LOGS/editor.log" 2>&1 &
    EDITOR_PID=$!
}

# The id of the editor's visible window whose title matches, waiting up to 10 s.
find_editor_window() {
    find_class_window lumopad "$1"
}

# Is the pixel at window-relative (X, Y) of the preview the bitmap's own colour?
background_at() {
    pixel_is $((PX + $1)) $((PY + $2)) "$MAIN_COLOUR"
}

not_background_at() {
    ! background_at "$@"
}

# Button INDEX stands with its top-left corner at window-relative (LEFT, TOP): its face covers
# the inside of that place and the bitmap shows just left of it.
button_stands_at() {
    local left=$1 top=$2
    not_background_at $((left + 3)) $((top + 3)) && not_background_at $((left + BUTTON_W - 4)) $((top + BUTTON_H - 4)) &&
        background_at $((left - 3)) $((top + BUTTON_H / 2))
}

column_stands_at() {
    local left=$1 top=$2 i
    for ((i = 0; i < 3; i++)); do
        button_stands_at "$left" $((top + i * (BUTTON_H + BUTTON_GAP))) || return 1
    done
}

settings_and_preview_stand_side_by_side() {
    start_editor
    SID=$(find_editor_window '^Menu Editor - Lumora - lumorun\.ini in ') || true
    PID_WIN=$(find_editor_window '^E2E Main$') || true
    if [[ -z "$SID" || -z "$PID_WIN" ]]; then
        fail "the settings window and the preview appear"
        return 1
    fi
    pass "the settings window and the preview appear"
    local x y w h
    read -r x y w h < <(window_geometry "$SID")
    # The window manager's one-pixel border stands at the screen's edge, the window right inside it.
    expect_eq "the settings window is 209 x 557 at the screen's left edge" "$((x <= 1)) $w $h" "1 209 557"
    check "the settings window stays on top" window_is_above "$SID"
    read -r PX PY w h < <(window_geometry "$PID_WIN")
    expect_eq "the preview is the bitmap's size, centred" "$PX $PY $w $h" "$(centred_geometry $MAIN_W $MAIN_H)"
    read -r SX SY w h < <(window_geometry "$SID")
    check "the preview shows the column of buttons where the menu puts it" \
        wait_until 30 column_stands_at $BUTTON_LEFT $BUTTON_TOP
    import -window root "$E2E_LOGS/editor-start.png"
}

right_drag_moves_every_button_and_lays_out() {
    local x=$((PX + BUTTON_LEFT + 30)) y=$((PY + BUTTON_TOP + 10)) i
    point_at $x $y
    xdotool mousedown 3
    for ((i = 1; i <= 20; i++)); do
        xdotool mousemove $((x + 3 * i)) $((y + 2 * i))
        sleep 0.03
    done
    # The first moves only count; from the seventh on the buttons catch up with the pointer.
    check "while the right button is held, all buttons follow the pointer" \
        wait_until 50 column_stands_at $((BUTTON_LEFT + 60)) $((BUTTON_TOP + 40))
    import -window root "$E2E_LOGS/editor-drag.png"
    xdotool mouseup 3
    check "after the release the buttons stand in a column from the first one's new place" \
        wait_until 50 column_stands_at $((BUTTON_LEFT + 60)) $((BUTTON_TOP + 40))
    check "their old place shows the bitmap again" background_at $((BUTTON_LEFT + 3)) $((BUTTON_TOP + 3))
    DRAGGED_LEFT=$((BUTTON_LEFT + 60)) DRAGGED_TOP=$((BUTTON_TOP + 40))
}

inverted_at() {
    pixel_is $((PX + $1)) $((PY + $2)) "$INVERTED_MAIN"
}

# The outline passes within a pixel of window-relative (X, Y): its pixels are the bitmap's inverted.
outline_near() {
    local d
    for d in 0 -1 1; do
        if [[ $3 == row ]]; then inverted_at "$1" $(($2 + d)) && return 0; else inverted_at $(($1 + d)) "$2" && return 0; fi
    done
    return 1
}

handle_drag_resizes_the_text_area() {
    # A click on the text area selects it: the outline inverts the pixels of its edges.
    point_at $((PX + TEXT_X1 + 100)) $((PY + TEXT_Y1 + 70))
    xdotool click 1
    check "a click on the text area shows its outline" wait_until 20 outline_near $((TEXT_X1 + 100)) $((TEXT_Y2 - 1)) row
    # The bottom-right handle: 5 x 5 pixels from two pixels above and left of the corner.
    point_at $((PX + TEXT_X2 - 1)) $((PY + TEXT_Y2 - 1))
    xdotool mousedown 1
    local i
    for ((i = 1; i <= 10; i++)); do
        xdotool mousemove $((PX + TEXT_X2 - 1 - 4 * i)) $((PY + TEXT_Y2 - 1 + 3 * i))
        sleep 0.03
    done
    xdotool mouseup 1
    check "the outline's bottom edge followed the handle" \
        wait_until 50 outline_near $((TEXT_X1 + 60)) $((TEXT_Y2 + 30)) row
    import -window root "$E2E_LOGS/editor-handle.png"
    check "the outline's right edge followed the handle" outline_near $((TEXT_X2 - 40)) $((TEXT_Y1 + 50)) column
    check "the old bottom edge shows the bitmap" background_at $((TEXT_X1 + 60)) $((TEXT_Y2 - 1))
}

nudge_pad_held_for_a_second() {
    # The pad's bottom-right image, inside the settings window's "Buttons" frame.
    point_at $((SX + 182)) $((SY + 404))
    xdotool mousedown 1
    sleep 1
    xdotool mouseup 1
    wait_until_still "$PX" "$PY" "$MAIN_W" "$MAIN_H" || true # the release's layout has been drawn
    import -window root "$E2E_LOGS/editor-nudge.png"
    # 17 moves in a second by the rule; a loaded machine may see a tick or two fewer.
    local moved=0 d
    for d in 18 17 16 15 14; do
        if button_stands_at $((DRAGGED_LEFT + d)) $((DRAGGED_TOP + d)); then
            moved=$d
            break
        fi
    done
    NUDGED_LEFT=$((DRAGGED_LEFT + moved)) NUDGED_TOP=$((DRAGGED_TOP + moved))
    expect_at_least "holding the pad's corner for a second moves the first button about 17 pixels" "$moved" 14
    check "the release laid the column out again from the first button" \
        column_stands_at $((DRAGGED_LEFT + moved)) $((DRAGGED_TOP + moved))
}

title_ends_with() {
    [[ "$(xdotool getwindowname "$SID")" == *"$1" ]]
}

title_names_no_undo() {
    [[ "$(xdotool getwindowname "$SID")" != *" - Undo "* ]]
}

# The right drag, the handle drag and the held nudge are three steps: undone by Ctrl+Z in either
# window, redone by Ctrl+Y and Ctrl+Shift+Z.
undo_and_redo_by_keys() {
    check "the settings window's title tells what Ctrl+Z would undo" \
        wait_until 20 title_ends_with " - Undo Button places"
    xdotool windowactivate --sync "$PID_WIN" key ctrl+z 2>/dev/null || true
    check "Ctrl+Z on the preview undoes the held nudge whole" \
        wait_until 50 column_stands_at "$DRAGGED_LEFT" "$DRAGGED_TOP"
    check "then the title names the handle's drag" wait_until 20 title_ends_with " - Undo Text area"
    xdotool windowactivate --sync "$SID" key ctrl+z 2>/dev/null || true
    check "Ctrl+Z on the settings window undoes the handle's drag" \
        wait_until 50 outline_near $((TEXT_X1 + 60)) $((TEXT_Y2 - 1)) row
    xdotool key ctrl+z
    check "and then the right drag of the buttons" wait_until 50 column_stands_at $BUTTON_LEFT $BUTTON_TOP
    check "with nothing left to undo the title is the window's own again" wait_until 20 title_names_no_undo
    import -window root "$E2E_LOGS/editor-undone.png"
    xdotool key ctrl+y ctrl+shift+z
    xdotool windowactivate --sync "$PID_WIN" key ctrl+y 2>/dev/null || true
    check "Ctrl+Y and Ctrl+Shift+Z redo all three" wait_until 50 column_stands_at "$NUDGED_LEFT" "$NUDGED_TOP"
    check "the handle's drag among them" outline_near $((TEXT_X1 + 60)) $((TEXT_Y2 + 30)) row
    check "and the title names the nudge again" wait_until 20 title_ends_with " - Undo Button places"
}

# A dialog of the editor comes up on a gesture and goes with Escape.
dialog_opens_on() {
    local title=$1 name=$2 wid
    shift 2
    "$@"
    wid=$(find_editor_window "^$title\$") || true
    if [[ -z "$wid" ]]; then
        fail "$name"
        return
    fi
    pass "$name"
    xdotool windowactivate --sync "$wid" key Escape 2>/dev/null || true
    wait_until 30 sh -c "! xdotool search --onlyvisible --name '^$title\$' >/dev/null" || true
}

left_click_on_button() {
    point_at $((PX + NUDGED_LEFT + 30)) $((PY + NUDGED_TOP + 12))
    xdotool click 1
}

right_click_on_text_area() {
    point_at $((PX + TEXT_X1 + 60)) $((PY + TEXT_Y1 + 20))
    xdotool click 3
}

double_click_on_text_area() {
    point_at $((PX + TEXT_X1 + 60)) $((PY + TEXT_Y1 + 20))
    xdotool click --repeat 2 --delay 80 1
}

preview_visible() {
    xwininfo -id "$PID_WIN" | grep -q "Map State: IsViewable"
}

preview_hidden() {
    ! preview_visible
}

minimising_the_settings_hides_the_preview() {
    xdotool windowminimize "$SID"
    check "minimising the settings window hides the preview" wait_until 30 preview_hidden
    xdotool windowmap "$SID" windowactivate "$SID" 2>/dev/null || true
    check "restoring it shows the preview again" wait_until 30 preview_visible
}

# The same menu again: this start asks the running editor to show itself and ends (the whole path,
# raising a minimised editor and another path to the menu, is test_editorinstances's).
second_editor_on_the_menu_ends() {
    local second said="$E2E_LOGS/second-editor.log"
    LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_EDITOR" >"$said" 2>&1 &
    second=$!
    check "a second editor on the same menu ends at once" wait_until 50 sh -c "! kill -0 $second 2>/dev/null"
    wait "$second" 2>/dev/null || true
    expect_eq "and it showed no window" "$(xdotool search --onlyvisible --classname '^lumopad$' | wc -l)" 2
    check "and it says why on standard error" grep -q "lumorun.ini is open in another editor; its windows are shown" "$said"
}

# The editor left running here cannot show its windows on another display: a start there on the
# same menu says where it is and ends; one on another menu shows its windows.
editors_on_another_display() {
    local numberfile="$WORK/other-display" xvfb other editor
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >>"$E2E_LOGS/xvfb-other.log" 2>&1 &
    xvfb=$!
    if ! e2e_wait_for 100 test -s "$numberfile"; then
        fail "a second X display starts"
        kill "$xvfb" 2>/dev/null || true
        return
    fi
    other=":$(cat "$numberfile")"
    DISPLAY="$other" LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_EDITOR" >>"$E2E_LOGS/editor-other.log" 2>&1 &
    editor=$!
    check "an editor on another display on the same menu says where that one is" wait_until 100 \
        sh -c "DISPLAY=$other xdotool search --onlyvisible --name '^Lumora Programmer\$' >/dev/null"
    check "... and shows no settings window" \
        sh -c "! DISPLAY=$other xdotool search --onlyvisible --name '^Menu Editor - Lumora' >/dev/null"
    check "... on standard error too" grep -q "is open in another editor, on another display" "$E2E_LOGS/editor-other.log"
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    DISPLAY="$other" LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_EDITOR" lumo_sub.ini >>"$E2E_LOGS/editor-other.log" 2>&1 &
    editor=$!
    check "an editor on another display on another menu shows its settings window" wait_until 100 \
        sh -c "DISPLAY=$other xdotool search --onlyvisible --name '^Menu Editor - Lumora - lumo_sub' >/dev/null"
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}

help_opens_through_the_desktop() {
    e2e_write_handler html text/html
    cp "$(dirname "${BASH_SOURCE[0]}")/../../editor/help/lumorun.html" "$E2E_PROGRAM_DIR/LumoRun.html"
    xdotool windowactivate --sync "$SID" 2>/dev/null || true
    xdotool key F1
    check "F1 opens the editor's help page in its handler" \
        wait_until 50 grep -qxF "html $E2E_PROGRAM_DIR/LumoRun.html" "$E2E_OPEN_LOG"
    rm -f "$E2E_PROGRAM_DIR/LumoRun.html"
}

if settings_and_preview_stand_side_by_side; then
    right_drag_moves_every_button_and_lays_out
    handle_drag_resizes_the_text_area
    nudge_pad_held_for_a_second
    undo_and_redo_by_keys
    help_opens_through_the_desktop
    # The right drag left its mark: the first left click on a button only clears it.
    left_click_on_button
    sleep 0.5
    check "the first left click after a right drag opens nothing" \
        sh -c "! xdotool search --onlyvisible --name '^Button Properties\$' >/dev/null"
    dialog_opens_on "Button Properties" "a left click on a button opens its properties" left_click_on_button
    dialog_opens_on "Format Text Area" "a right click on the text area opens its format" right_click_on_text_area
    dialog_opens_on "Format Text Area" "a double click on the text area opens its format" double_click_on_text_area
    second_editor_on_the_menu_ends
    editors_on_another_display
    minimising_the_settings_hides_the_preview
fi
stop_editor

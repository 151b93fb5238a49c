#!/usr/bin/env bash
# lumorun-x11 on the demo medium, as a user meets it: its window (place, size, class, no
# decorations, on top), one player per medium, the keys that reach its buttons (Enter, Tab, Alt +
# the underlined letter) opening the demo's targets through the desktop, a key held down clicking
# once, the drag of the window by its background, the exit half of the minimise/exit control; and
# its message window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

build_dir=$(cd "$(dirname "$E2E_PLAYER")/.." && pwd)
X11_PLAYER=${E2E_X11_PLAYER:-$build_dir/x11/lumorun-x11}
DEMO=$build_dir/demo-medium
if [[ ! -x "$X11_PLAYER" || ! -d "$DEMO/lumorun" ]]; then
    echo "SKIP lumorun-x11 on the demo medium (no $X11_PLAYER or no $DEMO)"
    exit 0
fi

WORK="$E2E_SCRATCH/x11player"
mkdir -p "$WORK"
DEMO_W=640 DEMO_H=480
# The demo menu: buttons 190 x 30 from (36, 128), 10 apart; the control at (600, 8).
BUTTON_LEFT=36 BUTTON_TOP=128 BUTTON_W=190 BUTTON_H=30 BUTTON_GAP=10
MINEXIT_X=600 MINEXIT_Y=8
README_LINE="text $DEMO/docs/readme.txt"
FOLDER_LINE="folder $DEMO/docs"
WEB_LINE="web https://example.org/"

open_log_lines() {
    wc -l <"$E2E_OPEN_LOG"
}

open_log_longer_than() {
    [[ $(open_log_lines) -gt $1 ]]
}

# The first line the open log gains after LINES lines is the one given (waiting up to 20 s).
next_open_is() {
    wait_until 200 open_log_longer_than "$1" || return 1
    [[ "$(sed -n "$(($1 + 1))p" "$E2E_OPEN_LOG")" == "$2" ]]
}

has_no_decorations() {
    local frame
    frame=$(xwininfo -frame -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
    [[ "$frame" == "$DEMO_W $DEMO_H" ]]
}

class_is() {
    [[ "$(xprop -id "$1" WM_CLASS)" == 'WM_CLASS(STRING) = "lumorun-x11", "Lumorun"' ]]
}

start_demo() {
    point_at 4 $((SCREEN_H - 4))
    E2E_PLAYER=$X11_PLAYER E2E_PROGRAM_DIR=$DEMO/lumorun start_player
    WID=$(find_class_window lumorun-x11 '^Lumora Demo$') || true
    if [[ -z "$WID" ]]; then
        fail "lumorun-x11 shows the demo's menu"
        stop_player
        exit 0
    fi
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_until_still "$X" "$Y" "$DEMO_W" "$DEMO_H" || true
}

the_window_is_the_menus() {
    pass "lumorun-x11 shows the demo's menu"
    expect_eq "its window is centred and of the background's size" "$(window_geometry "$WID")" \
        "$(centred_geometry $DEMO_W $DEMO_H)"
    check "its window has no decorations" has_no_decorations "$WID"
    check "its window is of the class lumorun-x11" class_is "$WID"
    check "its window stays on top" window_is_above "$WID"
    snapshot "$X" "$Y" "$DEMO_W" "$DEMO_H" "$WORK/started.png"
    local crop="${BUTTON_W}x$BUTTON_H+$BUTTON_LEFT+$BUTTON_TOP"
    convert "$DEMO/lumorun/back.bmp" -crop "$crop" +repage "$WORK/under-button0.png"
    convert "$WORK/started.png" -crop "$crop" +repage "$WORK/button0.png"
    check "its first button is drawn over the background" pictures_differ "$WORK/button0.png" "$WORK/under-button0.png"
    cp "$WORK/started.png" "$E2E_LOGS/x11player-started.png"
}

# A second start on the same medium ends at once, silently, whether of lumorun-x11 or of the Qt
# player: the first player keeps the medium.
second_start_ends_at_once() {
    local row program name second status
    local rows=("$X11_PLAYER|a second lumorun-x11")
    [[ "$(basename "$E2E_PLAYER")" == lumorun ]] && rows+=("$E2E_PLAYER|the Qt player")
    for row in "${rows[@]}"; do
        IFS='|' read -r program name <<<"$row"
        status=0
        LUMORA_PROGRAM_DIR=$DEMO/lumorun "$program" >>"$E2E_LOGS/player.log" 2>&1 &
        second=$!
        if wait_until 100 eval "! kill -0 $second 2>/dev/null"; then
            wait "$second" || status=$?
            expect_eq "$name on the same medium ends at once, without an error" "$status" 0
        else
            fail "$name on the same medium ends at once, without an error" "it still runs"
            kill "$second" 2>/dev/null || true
        fi
    done
    expect_eq "the first one keeps its one window" "$(class_windows lumorun-x11 | wc -l)" 1
}

keys_open_the_demos_targets() {
    local rows row key line name lines
    # Start-up gives the first button the focus; each row moves it or names a button.
    rows=(
        "Return|$README_LINE|Enter opens the focused button's document"
        "Tab Return|$FOLDER_LINE|Tab, then Enter opens the next button's folder"
        "alt+w|$WEB_LINE|Alt + the underlined letter opens its button's web address"
    )
    for row in "${rows[@]}"; do
        IFS='|' read -r key line name <<<"$row"
        activate_window "$WID" || true
        lines=$(open_log_lines)
        # shellcheck disable=SC2086 # a row may hold two keys
        xdotool key --delay 150 $key
        check "$name" next_open_is "$lines" "$line"
        if [[ "$row" == "${rows[0]}" ]]; then
            check "after the first target the window is no longer on top" wait_until 100 window_is_not_above "$WID"
        fi
    done
}

# A key the keyboard repeats while it is held clicks once: its repeats are no new presses.
held_keys_click_once() {
    local key lines
    for key in Return space; do
        activate_window "$WID" || true
        lines=$(open_log_lines)
        xdotool keydown "$key"
        sleep 1.2 # held past the keyboard's repeat delay, several repeats long
        xdotool keyup "$key"
        check "$key held down opens the focused button's target" next_open_is "$lines" "$FOLDER_LINE"
        check "$key held down opens it once" not_longer_soon "$((lines + 1))"
    done
}

# The open log stays at most LINES lines long for two seconds.
not_longer_soon() {
    ! wait_until 20 open_log_longer_than "$1"
}

# The window keeps that geometry for a second.
stays_at() {
    ! wait_until 10 geometry_is_not "$1"
}

geometry_is_not() {
    ! geometry_is "$WID" "$1"
}

# The grabbed point of the background follows the pointer while the left button holds it; the
# right button drags nothing.
background_drags_the_window() {
    local rows row button moved name x y
    rows=(
        "3|0 0|a right drag on the background leaves the window where it is"
        "1|60 40|a left drag on the background moves the window with the pointer"
    )
    for row in "${rows[@]}"; do
        IFS='|' read -r button moved name <<<"$row"
        read -r x y _ _ < <(window_geometry "$WID")
        xdotool mousemove $((x + 320)) $((y + 460)) mousedown "$button"
        xdotool mousemove $((x + 350)) $((y + 480))
        xdotool mousemove $((x + 380)) $((y + 500)) mouseup "$button"
        read -r dx dy <<<"$moved"
        if [[ $moved == "0 0" ]]; then
            check "$name" stays_at "$x $y $DEMO_W $DEMO_H"
        else
            check "$name" wait_until 50 geometry_is "$WID" "$((x + dx)) $((y + dy)) $DEMO_W $DEMO_H"
        fi
    done
    read -r X Y _ _ < <(window_geometry "$WID")
}

exit_half_ends_the_player() {
    activate_window "$WID" || true
    point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 6))
    xdotool click 1
    check "a click on the exit half of the control ends lumorun-x11" wait_until 100 player_gone
}

# A menu of another header: the player's message, a window of the player's own class, ends the
# player when it is answered.
message_window_is_the_players() {
    local message
    E2E_PLAYER=$X11_PLAYER start_player badhead.ini
    message=$(find_class_window lumorun-x11 '^Lumora$') || true
    if [[ -z "$message" ]]; then
        fail "a wrong header brings up lumorun-x11's message titled Lumora"
        stop_player
        return
    fi
    pass "a wrong header brings up lumorun-x11's message titled Lumora"
    xdotool windowactivate --sync "$message" key --clearmodifiers Return 2>/dev/null || true
    check "answering the message ends lumorun-x11" wait_until 100 player_gone
    stop_player
}

message_window_is_the_players
start_demo
the_window_is_the_menus
second_start_ends_at_once
keys_open_the_demos_targets
held_keys_click_once
background_drags_the_window
exit_half_ends_the_player
stop_player

# The path of a message and the sub-menu after it, the same for the Linux and the Windows player:
# a button whose target is missing, its message dismissed with Return or with a click on OK, then
# the button of a 400 x 300 sub-menu. The sub-menu must stand at its place with its button, and
# the minimise/exit control must still answer. Sourced by a test of each suite, after its lib.sh,
# which gives start_after_player, message_box and click_ok for its player.
#
# Return is held down while the sub-menu loads, as a user may and as the desktop's tools leave it
# when the box they sent the key to is gone before the key comes up: the key repeats into the menu.

AFTER_DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/e2e/aftermessage" && pwd)"
AFTER_MAIN_W=640 AFTER_MAIN_H=480 AFTER_MAIN_COLOUR="20,30,70"
AFTER_SUB_W=400 AFTER_SUB_H=300 AFTER_SUB_COLOUR="70,30,20"
AFTER_SUB_MINEXIT_X=360 AFTER_MINEXIT_Y=8
BUTTON_SUB=0 BUTTON_MISSING=1

# The program directory DIR: the two menus, their bitmaps, and the sounds that wait.
after_message_medium() {
    local dir=$1
    mkdir -p "$dir"
    cp "$AFTER_DATA"/*.ini "$dir/"
    e2e_bitmap "$dir/after_main.bmp" "${AFTER_MAIN_W}x${AFTER_MAIN_H}" "$AFTER_MAIN_COLOUR"
    e2e_bitmap "$dir/after_sub.bmp" "${AFTER_SUB_W}x${AFTER_SUB_H}" "$AFTER_SUB_COLOUR"
    local sound
    for sound in click change; do
        sox -n -r 44100 -c 1 -b 16 "$dir/$sound.wav" synth 0.3 sine 440 vol 0.3 fade 0.01 0.3 0.02
    done
}

window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# The window whose title matches $1 stands at X Y WIDTH HEIGHT ($2): sets WID, X and Y.
titled_window_at() {
    local wid
    for wid in $(player_windows); do
        if [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" =~ $1 ]] && geometry_is "$wid" "$2"; then
            WID=$wid
            read -r X Y _ _ <<<"$2"
            return 0
        fi
    done
    return 1
}

sub_menu_shows_its_button() {
    local bx by
    read -r bx by < <(button_centre 0)
    pixel_is_not $((X + BUTTON_LEFT + 3)) $((Y + by)) "$AFTER_SUB_COLOUR" &&
        pixel_is $((X + BUTTON_LEFT + BUTTON_W + 3)) $((Y + by)) "$AFTER_SUB_COLOUR"
}

sub_menu_stands() {
    titled_window_at '^After Sub$' "$(centred_geometry "$AFTER_SUB_W" "$AFTER_SUB_H")" && sub_menu_shows_its_button
}

# Dismisses with WAY (return or mouse) and checks what follows.
after_message_path() {
    local way=$1 box
    start_after_player
    WID=$(find_window '^After Main$') || true
    if [[ -z "$WID" ]]; then
        fail "$way: the main menu appears"
        stop_player
        return
    fi
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$AFTER_MAIN_COLOUR" || true
    click_button $BUTTON_MISSING
    box=$(message_box) || true
    if [[ -z "$box" ]]; then
        fail "$way: the missing target's message appears"
        stop_player
        return
    fi
    if [[ $way == return ]]; then
        activate_window "$box" || true
        trap 'xdotool keyup Return 2>/dev/null || true' EXIT # no key stays down for the tests after
        xdotool keydown Return
    else
        click_ok "$box"
    fi
    check "$way: the message goes" wait_until 100 window_gone "$box"
    if [[ $way == return ]]; then
        sleep 1 # the user holds the key: past the keyboard's delay, it repeats into the menu
    fi
    click_button $BUTTON_SUB
    check "$way: the sub-menu stands at its place with its button" wait_until 100 sub_menu_stands
    if [[ $way == return ]]; then
        xdotool keyup Return
        trap - EXIT
    fi
    wait_until_still "$X" "$Y" "$AFTER_SUB_W" "$AFTER_SUB_H" || true
    check "$way: the sub-menu stays so" sub_menu_stands
    point_at $((X + AFTER_SUB_MINEXIT_X + 24)) $((Y + AFTER_MINEXIT_Y + 6))
    xdotool click 1
    check "$way: the minimise/exit control still answers" wait_until 100 player_gone
    stop_player
}

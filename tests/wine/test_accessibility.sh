#!/usr/bin/env bash
# What a screen reader finds of lumorun.exe's window under Wine: the buttons are system buttons
# named by their captions, and the minimise/exit control's halves are two named buttons, "Minimise"
# and "Exit", with their press actions, that neither draw over the control nor take the keyboard.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/accessibility"
mkdir -p "$WORK"

child_windows() {
    (cd "$E2E_SCRATCH" && wine 'D:\menu\tools\childwindows.exe' "$@" 2>/dev/null) | tr -d '\r'
}

has_child() {
    grep -qxF "$1" "$WORK/children.txt"
}

window_is_minimised() {
    xprop -id "$WID" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}

control_snapshot() {
    snapshot $((X + MINEXIT_X)) $((Y + MINEXIT_Y)) 32 15 "$WORK/$1.png"
}

children_are_named() {
    child_windows >"$WORK/children.txt"
    local minimise_w=$((MINEXIT_W / 2 + 1))
    check "the first menu button is a system button named by its caption" \
        has_child "Button|&Document|visible|$BUTTON_LEFT,$BUTTON_TOP,$BUTTON_W,$BUTTON_H"
    check "the control's left half is a button named Minimise over that half" \
        has_child "Button|Minimise|visible|$MINEXIT_X,$MINEXIT_Y,$minimise_w,14"
    check "the control's right half is a button named Exit over that half" \
        has_child "Button|Exit|visible|$((MINEXIT_X + minimise_w)),$MINEXIT_Y,$((MINEXIT_W - minimise_w)),14"
}

# Tab goes from button to button as before, round to the first again: never onto the halves.
# (Wine's dialog manager moves no focus with the arrow keys, so their group is not seen here.)
keys_pass_the_halves_by() {
    local key focused=()
    activate_window "$WID" || true
    for key in Tab Tab Tab Tab Tab Tab Tab shift+Tab shift+Tab; do
        xdotool key "$key"
        sleep 0.1
        focused+=("$(child_windows --focused)")
    done
    printf '%s\n' "${focused[@]}" >"$WORK/focused.txt"
    check "Tab reaches the menu's last button" grep -qxF "E&xit" "$WORK/focused.txt"
    check "Tab never lands on the control's halves" \
        sh -c "! grep -qxE 'Minimise|Exit' '$WORK/focused.txt'"
}

halves_draw_nothing() {
    control_snapshot shown
    child_windows --hide Minimise
    child_windows --hide Exit
    sleep 0.3
    control_snapshot hidden
    check "the named halves leave the control's picture as the window paints it" \
        pictures_equal "$WORK/shown.png" "$WORK/hidden.png"
}

MINEXIT_W=32

if ! start_menu; then
    fail "the menu window appears"
    exit 0
fi
children_are_named
keys_pass_the_halves_by
child_windows --press Minimise
check "Minimise's press action minimises the window" wait_until 50 window_is_minimised
end_player

start_menu || { fail "the menu window appears again"; exit 0; }
child_windows --press Exit
check "Exit's press action ends the player" wait_until 100 player_gone
end_player

start_menu || { fail "the menu window appears a third time"; exit 0; }
halves_draw_nothing
end_player

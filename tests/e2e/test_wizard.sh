#!/usr/bin/env bash
# The setup wizard on the fixture medium, driven as an author drives it: through the menu stages,
# the stages of two buttons and back again, the command composer's message, Cancel's question and
# the close box's, F1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh" # e2e_write_handler

WORK="$E2E_SCRATCH/wizard"
mkdir -p "$WORK"
YELLOW="255,255,0"

start_wizard() {
    LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_WIZARD" "$@" >>"$E2E_LOGS/wizard.log" 2>&1 &
    WIZARD_PID=$!
}

wizard_running() {
    kill -0 "$WIZARD_PID" 2>/dev/null
}

wizard_gone() {
    ! wizard_running
}

stop_wizard() {
    if wizard_running; then
        kill "$WIZARD_PID" 2>/dev/null || true
        wait_until 30 wizard_gone || kill -KILL "$WIZARD_PID" 2>/dev/null || true
    fi
    wait "$WIZARD_PID" 2>/dev/null || true
}

# The id of the wizard's visible window whose title matches, waiting up to 10 s.
find_wizard_window() {
    find_class_window lumoguide "$1"
}

title_is() {
    [[ "$(xdotool getwindowname "$WID" 2>/dev/null)" == "$1" ]]
}

# Waits for the window's title to read step N.
at_step() {
    wait_until 50 title_is "Setup Wizard - Step $1 of 13"
}

# Presses a button of the frame by its shortcut (Alt+N, Alt+B).
press() {
    xdotool key --clearmodifiers "alt+$1"
}

# Next or Back (n, b) until step N shows, one press at a time.
press_to() {
    local key=$1 step=$2 tries=20
    until title_is "Setup Wizard - Step $step of 13"; do
        ((tries-- > 0)) || return 1
        press "$key"
        wait_until 20 title_is "Setup Wizard - Step $step of 13" || true
    done
}

# A click at window-relative (X, Y).
click_at() {
    point_at $((WX + $1)) $((WY + $2))
    xdotool click 1
}

wizard_pixel_is() {
    pixel_is $((WX + $1)) $((WY + $2)) "$3"
}

message_box() {
    xdotool search --onlyvisible --name '^Lumora Setup Wizard$' 2>/dev/null | head -1
}

message_box_shown() {
    [[ -n "$(message_box)" ]]
}

message_box_gone() {
    ! message_box_shown
}

# Window-relative places at 96 dpi: a stage panel stands at (56, 8); its controls at their twips
# divided by 15 within it.
panel_at() {
    echo $((56 + $1)) $((8 + $2))
}

the_window_stands_where_it_should() {
    start_wizard
    WID=$(find_wizard_window '^Setup Wizard - Step 0 of 13$') || true
    if [[ -z "$WID" ]]; then
        fail "the wizard shows stage 0"
        return 1
    fi
    pass "the wizard shows stage 0"
    local w h
    read -r WX WY w h < <(window_geometry "$WID")
    expect_eq "the window is 5175 x 5310 twips, 345 x 354 pixels" "$w $h" "345 354"
    # A quarter of the free space, the window manager's frame counted in.
    check "the window stands at a quarter of the free space" \
        test $((WX - (SCREEN_W - 345) / 4)) -ge 0 -a $((WX - (SCREEN_W - 345) / 4)) -le 2 \
        -a $((WY - (SCREEN_H - 354) / 4)) -ge 0 -a $((WY - (SCREEN_H - 354) / 4)) -le 30
    # The welcome note's sweep: the label's first column turns yellow.
    check "the welcome note's sweep runs" wait_until 50 wizard_pixel_is 64 80 "$YELLOW"
    sleep 1
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-0.png"
    local face shadow light
    face=$(pixel $((WX + 340)) $((WY + 340)))
    shadow=$(pixel $((WX + 100)) $((WY + 312)))
    light=$(pixel $((WX + 100)) $((WY + 313)))
    check "the etched line: a shadow over a highlight" test "$shadow" != "$face" -a "$shadow" != "$light"
    check "the banner is drawn down the left edge" pixel_is_not $((WX + 5)) $((WY + 200)) "$face"
    check "the banner ends where the panels begin" pixel_is $((WX + 50)) $((WY + 200)) "$face"
}

the_menu_stages() {
    press n
    check "Next shows the background stage" at_step 1
    sleep 0.3
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-1.png"
    press n
    check "then the place on the screen" at_step 2
    # The bottom-right option of the drawn monitor renames the place under the options.
    local x y
    sleep 0.3
    snapshot $((WX + 56 + 72)) $((WY + 8 + 160)) 129 17 "$WORK/place-middle.png"
    read -r x y < <(panel_at 216 192)
    click_at $((x + 8)) $((y + 8))
    sleep 0.3
    snapshot $((WX + 56 + 72)) $((WY + 8 + 160)) 129 17 "$WORK/place-corner.png"
    check "a click on the bottom-right option names another place" \
        pictures_differ "$WORK/place-middle.png" "$WORK/place-corner.png"
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-2.png"
    press n
    check "then the caption" at_step 3
    read -r x y < <(panel_at 136 145)
    click_at "$x" "$y"
    xdotool type --delay 20 "E2E Menu"
    press n
    check "then the first button's caption" at_step 4
}

# Types into the field at panel-relative (X, Y), after clearing it.
type_into() {
    local x y
    read -r x y < <(panel_at "$1" "$2")
    click_at "$x" "$y"
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 20 "$3"
}

# The caption field of the button shown, to compare after a round trip.
caption_snapshot() {
    snapshot $((WX + 64)) $((WY + 88)) 257 19 "$WORK/$1.png"
}

two_buttons_and_back() {
    type_into 128 89 "Read me"
    xdotool key Tab # the field without its focus frame, as it shows when we come back
    sleep 0.3
    caption_snapshot first
    press n
    check "the first button's command stage" at_step 5
    type_into 120 228 '\docs\readme.txt'
    # The target on C: converts the command.
    local x y
    read -r x y < <(panel_at 8 273)
    click_at $((x + 6)) $((y + 8))
    sleep 0.3
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-5.png"
    press n
    check "its description" at_step 6
    press n
    check "its termination" at_step 7
    press n
    check "then Add New" at_step 8
    sleep 0.3
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-8.png"
    press n
    check "a ticked box leads to the second button" at_step 4
    sleep 0.3
    caption_snapshot second
    check "whose caption field is empty" pictures_differ "$WORK/first.png" "$WORK/second.png"
    type_into 128 89 "Quit"
    press n
    at_step 5 || true
    # "Create an Exit button." makes a command and says so.
    read -r x y < <(panel_at 8 156)
    click_at $((x + 6)) $((y + 8))
    check "making a command shows the wizard's message" wait_until 50 message_box_shown
    import -window root "$E2E_LOGS/wizard-message.png"
    xdotool key Return
    check "which OK closes" wait_until 50 message_box_gone
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    check "the second button's Add New" press_to n 8
    # Cleared, the box ends the loop.
    read -r x y < <(panel_at 8 104)
    click_at $((x + 6)) $((y + 8))
    press n
    check "a cleared box leads on to the settings" at_step 9
    check "the last stage" press_to n 13
    sleep 0.5
    snapshot "$WX" "$WY" 345 354 "$E2E_LOGS/wizard-13.png"
    # And back: from 9 to the second button's Add New, then through its stages to the first's.
    check "Back from 13 to 9" press_to b 9
    check "Back from 9 to the last button's Add New" press_to b 8
    check "to the second button's caption" press_to b 4
    press b
    check "Back on the second button's caption: the first button's Add New" at_step 8
    check "the first button's caption stage" press_to b 4
    sleep 0.3
    caption_snapshot again
    check "keeps the first button's caption" pictures_equal "$WORK/first.png" "$WORK/again.png"
    press b
    check "and Back from it goes to the menu caption" at_step 3
}

cancel_and_the_close_box_ask() {
    press c
    check "Cancel asks before dropping the answers" wait_until 50 message_box_shown
    import -window root "$E2E_LOGS/wizard-cancel.png"
    xdotool key Escape
    check "No keeps the wizard" wait_until 50 message_box_gone
    check "still running" wizard_running
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    check "the close box asks as well" wait_until 50 message_box_shown
    xdotool key --clearmodifiers alt+y
    check "and Yes ends the wizard" wait_until 50 wizard_gone
}

help_opens_through_the_desktop() {
    e2e_write_handler html text/html
    cp "$(dirname "${BASH_SOURCE[0]}")/../../wizard/help/lumohelp.html" "$E2E_PROGRAM_DIR/LumoHelp.html"
    start_wizard
    WID=$(find_wizard_window '^Setup Wizard - Step 0 of 13$') || true
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key F1
    check "F1 opens the wizard's help page in its handler" \
        wait_until 50 grep -qxF "html $E2E_PROGRAM_DIR/LumoHelp.html" "$E2E_OPEN_LOG"
    rm -f "$E2E_PROGRAM_DIR/LumoHelp.html"
    # Nothing was changed yet: Cancel closes at once.
    press c
    check "Cancel at start-up ends the wizard without a question" wait_until 50 wizard_gone
}

# Through the accessibility bus, as a screen reader sees the wizard: every control has a name, and
# its actions run what the mouse runs.
controls_have_accessible_names() {
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    # The bus reads its settings' schemas from the system's data folders.
    cat >"$WORK/names.sh" <<SCRIPT
export XDG_DATA_DIRS=/usr/local/share:/usr/share
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
bus=\$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_WIZARD" &
wizard=\$!
atspi() { /usr/bin/python3 "$here/atspi.py" "\$@"; }
tree_has() { atspi tree lumoguide 2>/dev/null | grep -qP "\$1"; }
wait_for() { for _ in \$(seq 50); do "\$@" && return 0; sleep 0.1; done; return 1; }
# A stage's controls are made when it is first shown: a walk to the last stage shows each once,
# with the box of the add-new stage cleared so that the walk leaves the loop after one button. A
# press is a click a moment later: each waits for the title of the stage it leads to.
next_to() { atspi do lumoguide "Next >" Press && wait_for xdotool search --name "Step \$1 of 13"; }
wait_for tree_has '^\d+\tpush button\tNext >\t'
for stage in \$(seq 8); do next_to \$stage; done
atspi do lumoguide "Yes, I would like to add another button." Toggle
for stage in \$(seq 9 13); do next_to \$stage; done
/usr/bin/python3 "$here/accessiblenames.py" lumoguide "< Back" "Next >" "Cancel" "Finish" \
    "Background Bitmap" "Bitmaps" "Directory" "Middle of Screen" "Bottom Right Corner" "Menu Caption" \
    "Button Caption" "Command" "Use the command I specify below:" "Button Description" \
    "I would like the menu to exit when the User clicks this button." \
    "Yes, I would like to add another button." "Menu - Background"
status=\$?
# A screen reader's toggle runs what a click runs: the place label names the place toggled (its
# name is what it shows), the exit kind composes its command and says so.
if ! { atspi do lumoguide "Bottom Right Corner" Toggle &&
    wait_for tree_has '^\d+\tlabel\tBottom Right Corner\tMenu Place\t'; }; then
    echo "a screen reader's toggle of a place leaves the place label as it was"
    status=1
fi
if ! { atspi do lumoguide "Create an Exit button." Toggle &&
    wait_for tree_has '^\d+\talert\tLumora Setup Wizard\t'; }; then
    echo "a screen reader's toggle of the exit kind composes nothing"
    status=1
fi
atspi do lumoguide OK Press || true
kill \$wizard \$bus 2>/dev/null
wait \$wizard 2>/dev/null
exit \$status
SCRIPT
    if ! command -v dbus-run-session >/dev/null || [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
        fail "every control has an accessible name" "no accessibility bus here"
        return
    fi
    if timeout 60 dbus-run-session bash "$WORK/names.sh" >"$E2E_LOGS/wizard-names.log" 2>&1; then
        pass "every control has an accessible name; a screen reader's toggle runs what a click runs"
    else
        fail "every control has an accessible name; a screen reader's toggle runs what a click runs" "$(grep -v '^dbus-daemon\|^Spi' "$E2E_LOGS/wizard-names.log" | head -5)"
    fi
}

if [[ ! -x "${E2E_WIZARD:-}" ]]; then
    fail "the wizard is built" "no program at ${E2E_WIZARD:-}"
    exit 0
fi
if the_window_stands_where_it_should; then
    the_menu_stages
    two_buttons_and_back
    cancel_and_the_close_box_ask
fi
stop_wizard
help_opens_through_the_desktop
stop_wizard
controls_have_accessible_names

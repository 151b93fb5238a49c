#!/usr/bin/env bash
# A menu made in the real wizard on a medium that has no autorun.inf yet: the welcome stage names
# the folder above the program directory as the root of the CD, a file typed into the locator's
# path line (Return moves the lists and leaves the window open) gives a command below that root,
# and once autorun.inf is in place the real player opens that very file from the medium.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WIZARD=${E2E_WIZARD:-$(dirname "$E2E_PLAYER")/../wizard/lumoguide}
WORK="$E2E_SCRATCH/wizardlocate"
DISC="$WORK/disc"
PROGRAM_DIR="$DISC/lumorun"
MENU="$PROGRAM_DIR/lumorun.ini"
SHOTS=${E2E_SHOTS:-$WORK}
PANEL_X=56 PANEL_Y=8
# One button 57 x 21 at the bottom right of 640 x 480, 16 pixels in.
BUTTON_X=$((640 - 57 - 16 + 28)) BUTTON_Y=$((480 - 21 - 16 + 10))

mkdir -p "$PROGRAM_DIR" "$DISC/docs" "$SHOTS"
printf 'read me\r\n' >"$DISC/docs/ReadMe.txt"
e2e_bitmap "$PROGRAM_DIR/back.bmp" 640x480 "40,90,160"

if [[ ! -x "$WIZARD" ]]; then
    fail "the wizard is built" "no $WIZARD"
    exit 0
fi

window_not_shown() {
    ! window_shown "$1"
}

answer_box() {
    local box
    box=$(visible_window '^Lumora Setup Wizard$')
    [[ -n "$box" ]] || return 1
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
}

# A click at twips X, Y of window ID, DX, DY pixels into it.
click_in() {
    local x y
    read -r x y _ _ < <(window_geometry "$1")
    xdotool mousemove $((x + $2 + $4 / 15 + 6)) $((y + $3 + $5 / 15 + 6)) click 1
    sleep 0.15
}

# The locator still shows two seconds on: Return went to the path line, not to OK.
locator_stays() {
    ! wait_until 20 window_not_shown "$LOCATOR_TITLE"
}

open_log_lines() {
    wc -l <"$E2E_OPEN_LOG"
}

open_log_longer_than() {
    [[ $(open_log_lines) -gt $1 ]]
}

LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$WIZARD" >>"$E2E_LOGS/wizard.log" 2>&1 &
WIZARD_PID=$!
trap 'kill "$WIZARD_PID" 2>/dev/null || true; [[ -n "${PLAYER_PID:-}" ]] && stop_player' EXIT

WID=""
wait_until 100 window_shown '^Setup Wizard - Step 0 of 13$' || true
WID=$(visible_window '^Setup Wizard - Step 0 of 13$')
if [[ -z "$WID" ]]; then
    fail "the wizard opens on stage 0"
    exit 0
fi
pass "the wizard opens on stage 0"
import -window root "$SHOTS/wizardlocate-welcome.png"
next_to 1
import -window root "$SHOTS/wizardlocate-background.png"
next_to 2
next_to 3
click_panel 120 2040
xdotool type --delay 20 "Disc"
next_to 4
click_panel 120 1200
xdotool type --delay 20 "&Readme"
next_to 5

# "Start a Program, or Open a document.": the locator opens.
click_panel 120 1440
LOCATOR_TITLE='^Open Document or Program\.\.\.$'
if ! wait_until 100 window_shown "$LOCATOR_TITLE"; then
    fail "the locator opens"
    exit 0
fi
LID=$(visible_window "$LOCATOR_TITLE")
# The path line lies at 120, 960 twips of the dialog.
click_in "$LID" 0 0 120 960
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$DISC/docs/ReadMe.txt"
xdotool key --clearmodifiers Return
import -window root "$SHOTS/wizardlocate-locator.png"
check "Return in the path line leaves the locator open" locator_stays
xdotool windowactivate --sync "$LID" key --clearmodifiers alt+o
check "OK closes the locator" wait_until 50 window_not_shown "$LOCATOR_TITLE"
check "the wizard says it made the command" wait_until 50 answer_box
import -window root "$SHOTS/wizardlocate-command.png"

next_to 6
next_to 7
next_to 8
click_panel 120 1560 # no other button
for stage in 9 10 11 12 13; do next_to $stage; done
click_panel 2760 2040
check "Finish tells the menu was saved" wait_until 50 answer_box
wait_until 50 test -f "$MENU" || true
expect_eq "the command lies below the root of the CD" "$(sed -n 27p "$MENU" | tr -d '\r')" '\docs\ReadMe.txt'
kill "$WIZARD_PID" 2>/dev/null || true

# Before it is burnt the medium gets its autorun.inf; the player then finds its root there.
printf '[autorun]\r\nopen=lumorun\\lumorun.exe\r\n' >"$DISC/autorun.inf"
before=$(open_log_lines)
LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$E2E_PLAYER" >>"$E2E_LOGS/player.log" 2>&1 &
PLAYER_PID=$!
if PWID=$(find_window '^Disc$'); then
    read -r X Y _ _ < <(window_geometry "$PWID")
    wait_until 100 pixel_is_not $((X + BUTTON_X)) $((Y + BUTTON_Y)) "40,90,160" || true
    point_at $((X + BUTTON_X)) $((Y + BUTTON_Y))
    xdotool click 1
    check "the player opens the file on the medium" wait_until 200 open_log_longer_than "$before"
    expect_eq "the file opened" "$(sed -n "$((before + 1))p" "$E2E_OPEN_LOG")" "text $DISC/docs/ReadMe.txt"
else
    fail "the player shows the wizard's menu"
fi
stop_player

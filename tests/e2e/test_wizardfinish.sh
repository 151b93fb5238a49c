#!/usr/bin/env bash
# A menu of three buttons made in the real wizard: xdotool answers every stage, the file name is
# fitted to lumo*.ini, "&Finish" writes the menu, the Cancel button turns into "E&xit", and the
# real player shows what was made.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WIZARD=${E2E_WIZARD:-$(dirname "$E2E_PLAYER")/../wizard/lumoguide}
WORK="$E2E_SCRATCH/wizardfinish"
MEDIUM="$WORK/medium"
PROGRAM_DIR="$MEDIUM/menu"
MENU="$PROGRAM_DIR/lumomenu.ini"
SHOTS=${E2E_SHOTS:-$WORK}
# The stage panels lie 56, 8 pixels into the window (840, 120 twips at 15 twips per pixel).
PANEL_X=56 PANEL_Y=8
BITMAP_W=640 BITMAP_H=480 BITMAP_COLOUR="40,90,160"

mkdir -p "$PROGRAM_DIR" "$SHOTS"
printf '[autorun]\r\nopen=menu\\lumorun\r\n' >"$MEDIUM/autorun.inf"
# "back" comes first in the preselection, so the background stage starts with it chosen.
e2e_bitmap "$PROGRAM_DIR/back.bmp" "${BITMAP_W}x${BITMAP_H}" "$BITMAP_COLOUR"

if [[ ! -x "$WIZARD" ]]; then
    fail "the wizard is built" "no $WIZARD"
    exit 0
fi

type_into() {
    click_panel "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$3"
}

line_of_menu() {
    sed -n "${1}p" "$MENU" | tr -d '\r'
}

# A path that names neither a menu file nor a folder is refused before a window opens.
refused_output=$(timeout 20 env -u LUMORA_PROGRAM_DIR "$WIZARD" "$WORK/gone/lumomenu.ini" 2>&1) && refused=0 || refused=$?
expect_eq "a menu path in a folder that is not there: exit status 2" "$refused" 2
check "and standard error names the path" grep -qF "$WORK/gone/lumomenu.ini" <<<"$refused_output"

# Started where another medium's menu lies, with this menu named by its path (as the desktop
# entry's %f does): the menu is written beside that path; the folder the author stands in keeps
# its own menu.
OTHER="$WORK/other-medium"
mkdir -p "$OTHER"
printf 'another medium\r\n' >"$OTHER/lumorun.ini"
cd "$OTHER"
env -u LUMORA_PROGRAM_DIR "$WIZARD" "$MENU" >>"$E2E_LOGS/wizard.log" 2>&1 &
WIZARD_PID=$!
trap 'kill "$WIZARD_PID" 2>/dev/null || true; [[ -n "${PLAYER_PID:-}" ]] && stop_player' EXIT

WID=""
for _ in $(seq 100); do
    WID=$(visible_window '^Setup Wizard - Step 0 of 13$')
    [[ -n "$WID" ]] && break
    sleep 0.1
done
if [[ -z "$WID" ]]; then
    fail "the wizard opens on stage 0"
    exit 0
fi
pass "the wizard opens on stage 0"

next_to 1
next_to 2
next_to 3
type_into 120 2040 "Demo"
captions=("&Start" "&Readme" "E&xit")
commands=('\setup.exe' '\docs\readme.txt' '')
for i in 0 1 2; do
    next_to 4
    type_into 120 1200 "${captions[$i]}"
    next_to 5
    [[ -n "${commands[$i]}" ]] && type_into 360 3285 "${commands[$i]}"
    next_to 6
    type_into 120 1680 "Button $((i + 1))"
    next_to 7
    next_to 8
    # The last button: the "add another button" box is cleared.
    [[ $i -eq 2 ]] && click_panel 120 1560
done
next_to 9
# Five clicks on the gap bar's right arrow: gap 5.
for _ in 1 2 3 4 5; do click_panel $((120 + 3855 - 150)) 1920; done
import -window root "$SHOTS/wizardfinish-stage9.png"
next_to 10
import -window root "$SHOTS/wizardfinish-stage10.png"
next_to 11
click_panel 120 1800
xdotool type --delay 20 "Welcome"
xdotool key Return
xdotool type --delay 20 "Have fun"
next_to 12
# "Bold" in the Style frame (at 120, 1620), then "Underline Text".
click_panel $((120 + 120)) $((1620 + 240 + 210))
click_panel 120 2820
import -window root "$SHOTS/wizardfinish-stage12.png"
next_to 13
# Answers the wizard's next message box with a key (Return: its default button), waiting up to 5 s.
answered_with() {
    local box
    for _ in $(seq 50); do
        box=$(visible_window '^Lumora Setup Wizard$')
        if [[ -n "$box" ]]; then
            xdotool windowactivate --sync "$box" key --clearmodifiers "$1"
            wait_until 50 test -z "$(visible_window '^Lumora Setup Wizard$')" || true
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# menu.ini does not fit the sub-menu mask: leaving the box for "&Finish" by a click asks, and Yes
# makes it lumomenu.ini; the click is not lost to the question: it goes on and writes.
type_into 120 1560 "menu.ini"
click_panel 2760 2040 40 12
check "leaving the file name box asks to fit the name to lumo*.ini" answered_with Return
check "and the click on Finish goes on: the menu was saved" answered_with Return
wait_until 50 test -f "$MENU" || true
check "the menu file is written" test -f "$MENU"
import -window root "$SHOTS/wizardfinish-saved.png"

expect_eq "the folder the wizard was started in keeps its own menu" \
    "$(ls "$OTHER") $(tr -d '\r' <"$OTHER/lumorun.ini")" "lumorun.ini another medium"
expect_eq "the header line" "$(line_of_menu 1)" "Lumora Setup Wizard Menu Definition File. Version: 4.0.0"
expect_eq "caption and bitmap" "$(line_of_menu 2)|$(line_of_menu 3)" "Demo|back.bmp"
# Three buttons 57 x 21 with gap 5 at the bottom right of 640 x 480: 480 - 63 - 10 - 16 = 391.
expect_eq "gap, size, first button" "$(line_of_menu 5) $(line_of_menu 6) $(line_of_menu 7) $(line_of_menu 8) $(line_of_menu 9)" \
    "5 57 21 391 567"
expect_eq "the default text on one line" "$(line_of_menu 13 | iconv -f WINDOWS-1252 -t UTF-8)" "Welcome¶Have fun"
expect_eq "bold and underlined" "$(line_of_menu 15) $(line_of_menu 16) $(line_of_menu 17)" "True False True"
expect_eq "the text area" "$(line_of_menu 21) $(line_of_menu 22) $(line_of_menu 23) $(line_of_menu 24)" "16 16 551 464"
expect_eq "the buttons" "$(line_of_menu 26)|$(line_of_menu 27)|$(line_of_menu 31)|$(line_of_menu 36)|$(line_of_menu 37)" \
    '&Start|\setup.exe|&Readme|E&xit|'
expect_eq "three empty lines end the file" "$(tail -c 8 "$MENU" | od -An -c | tr -s ' ')" ' \r \n \r \n \r \n \r \n'
# The keyboard: Alt+F from the name box asks about the name first (No keeps it), then writes;
# Enter on the focused "&Finish" writes again.
type_into 120 1560 "other.ini"
xdotool windowactivate --sync "$WID" key --clearmodifiers alt+f
check "Alt+F from the name box asks about the name" answered_with Escape
check "then Finish tells the menu was saved" answered_with Return
check "under the name kept" test -f "$PROGRAM_DIR/other.ini"
rm -f "$PROGRAM_DIR/other.ini"
xdotool windowactivate --sync "$WID" key --clearmodifiers Return
check "Enter on the focused Finish saves again" answered_with Return
check "the menu written again" test -f "$PROGRAM_DIR/other.ini"

cancel_exits() {
    xdotool windowactivate --sync "$WID" key --clearmodifiers alt+x
    wait_until 30 test ! -d "/proc/$WIZARD_PID"
}
check "the Cancel button now reads E&xit and closes without a question" cancel_exits

start_player_here() {
    LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$E2E_PLAYER" lumomenu.ini >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}
start_player_here
if PWID=$(find_window '^Demo$'); then
    pass "the player shows the wizard's menu"
    wait_until 50 geometry_is "$PWID" "$(centred_geometry $BITMAP_W $BITMAP_H)" || true
    check "in the middle of the screen, at the bitmap's size" geometry_is "$PWID" "$(centred_geometry $BITMAP_W $BITMAP_H)"
    read -r X Y _ _ < <(window_geometry "$PWID")
    sleep 1
    import -window root "$SHOTS/wizardfinish-player.png"
    # Inside the first button (567 + 28, 391 + 10) the bitmap's colour does not show.
    check "a button where the wizard put it" pixel_is_not $((X + 567 + 28)) $((Y + 391 + 10)) "$BITMAP_COLOUR"
    check "the bitmap beside it" pixel_is $((X + 300)) $((Y + 300)) "$BITMAP_COLOUR"
else
    fail "the player shows the wizard's menu"
fi

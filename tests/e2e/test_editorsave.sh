#!/usr/bin/env bash
# A menu made from nothing in the real editor: a left click on its one button opens the button
# properties, the caption and command are typed, OK; the close box asks before unsaved work is
# lost; Save: the file on disk holds them, and the real player started on it shows the menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

EDITOR=${E2E_EDITOR:-$(dirname "$E2E_PLAYER")/../editor/lumopad}
TOOL=${E2E_TOOL:-$(dirname "$E2E_PLAYER")/../tools/lumotool}
WORK="$E2E_SCRATCH/editorsave"
MEDIUM="$WORK/medium"
PROGRAM_DIR="$MEDIUM/menu"
MENU="$PROGRAM_DIR/lumorun.ini"
# The preview of a new menu: the bitmap's size, the one button 100 x 25 at (8, 8).
PICTURE_W=400 PICTURE_H=300
FIRST_X=8 FIRST_Y=8 FIRST_W=100 FIRST_H=25

mkdir -p "$PROGRAM_DIR"
printf '[autorun]\r\nopen=menu\\lumorun\r\n' >"$MEDIUM/autorun.inf"
e2e_bitmap "$PROGRAM_DIR/logo.bmp" "${PICTURE_W}x${PICTURE_H}" "40,90,160"

visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}

window_shown() {
    [[ -n "$(visible_window "$1")" ]]
}

window_gone() {
    ! window_shown "$1"
}

# Answers the message box titled TITLE (a regular expression) with Enter, if one is showing.
answer_box() {
    local box
    box=$(visible_window "$1")
    [[ -n "$box" ]] || return 1
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
}

# The preview: the editor's window of the picture's size.
preview_window() {
    local wid
    for wid in $(xdotool search --onlyvisible --classname '^lumopad$' 2>/dev/null); do
        read -r _ _ w h < <(window_geometry "$wid")
        if [[ "$w" == "$PICTURE_W" && "$h" == "$PICTURE_H" ]]; then
            echo "$wid"
            return 0
        fi
    done
    return 1
}

# Where the right edge of a window's frame lies: the client's right edge and the frame's border.
frame_right() {
    local x w right
    read -r x _ w _ < <(window_geometry "$1")
    right=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *\([0-9]*\),.*/\1/p')
    echo $((x + w + ${right:-0}))
}

# The settings window's title: its own text, then the menu file and its folder.
SETTINGS_TITLE='^Menu Editor - Lumora - '

line_of_menu() {
    sed -n "${1}p" "$MENU" | tr -d '\r'
}

if [[ ! -x "$EDITOR" ]]; then
    fail "the editor is built" "no $EDITOR"
    exit 0
fi

LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$EDITOR" >>"$E2E_LOGS/editor.log" 2>&1 &
EDITOR_PID=$!
trap 'kill "$EDITOR_PID" 2>/dev/null || true' EXIT

# Without a menu file: "INI File not found."; on a first use also "Please Note".
for _ in $(seq 40); do
    answer_box '^Lumora Programmer$' || answer_box '^Please Note$' || true
    if window_shown "$SETTINGS_TITLE" && window_gone '^Lumora Programmer$' &&
        window_gone '^Please Note$' && preview_window >/dev/null; then
        break
    fi
    sleep 0.25
done
check "the editor starts without a menu file" window_shown "$SETTINGS_TITLE"
expect_eq "the settings window's title names the menu file and its folder" \
    "$(xdotool getwindowname "$(visible_window "$SETTINGS_TITLE")")" "Menu Editor - Lumora - lumorun.ini in $PROGRAM_DIR"
PREVIEW=$(preview_window) || { fail "the preview shows the new menu"; exit 0; }
read -r PX PY _ _ < <(window_geometry "$PREVIEW")

point_at $((PX + FIRST_X + FIRST_W / 2)) $((PY + FIRST_Y + FIRST_H / 2))
xdotool click 1
check "a left click on the button opens its properties" wait_until 50 window_shown '^Button Properties$'
DIALOG=$(visible_window '^Button Properties$')
expect_eq "the dialog's frame ends 5 pixels from the screen's right edge" "$(frame_right "$DIALOG")" \
    "$((SCREEN_W - 5))"

# The caption box has the focus; the command box is the next one.
xdotool windowactivate --sync "$DIALOG"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 'Hello World'
xdotool key --clearmodifiers Tab
xdotool type --delay 20 '\readme/first.txt'
import -window root "$WORK/properties.png"
xdotool key --clearmodifiers Return
check "OK closes the dialog" wait_until 50 window_gone '^Button Properties$'
sleep 0.3
import -window root "$WORK/preview.png"

# Unsaved work: the close box asks first, and No keeps the editor.
SETTINGS=$(visible_window "$SETTINGS_TITLE")
xdotool windowactivate --sync "$SETTINGS" key --clearmodifiers alt+F4
check "the close box asks with unsaved changes" wait_until 50 window_shown '^Confirm Scrap Modifications$'
import -window root "$WORK/closebox.png"
xdotool windowactivate --sync "$(visible_window '^Confirm Scrap Modifications$')" key --clearmodifiers Escape
wait_until 50 window_gone '^Confirm Scrap Modifications$' || true
sleep 0.3
check "answered No, the editor stays" editor_running

xdotool windowactivate --sync "$SETTINGS" key --clearmodifiers alt+s
check "Save answers with a message" wait_until 50 window_shown '^Lumora Programmer$'
SAVED_BOX=$(visible_window '^Lumora Programmer$')
answer_box '^Lumora Programmer$' || true
saved_box_gone() {
    ! xdotool search --onlyvisible --name '^Lumora Programmer$' 2>/dev/null | grep -qx "$SAVED_BOX"
}
# \readme\first.txt is on no medium: after "Menu Saved" the editor says so in a message of its own.
wait_until 50 saved_box_gone || true
check "then a second message names the missing target" wait_until 50 window_shown '^Lumora Programmer$'
import -window root "$WORK/savecheck.png"
answer_box '^Lumora Programmer$' || true
check "the menu file is written" test -f "$MENU"
expect_eq "the header names the editor" "$(line_of_menu 1)" \
    "Lumora Programmer Menu Definition File. Version: 4.0.0"
expect_eq "the first record holds the typed caption" "$(line_of_menu 26)" "Hello World"
expect_eq "the command's slash became a backslash" "$(line_of_menu 27)" '\readme\first.txt'
check "nothing but the menu and the bitmap lies in the folder" \
    test "$(ls -A "$PROGRAM_DIR" | tr '\n' ' ')" == "logo.bmp lumorun.ini "

# Saved, so Exit ends the program without a question.
xdotool windowactivate --sync "$SETTINGS" key --clearmodifiers alt+x
check "Exit after saving ends the editor at once" wait_until 50 editor_gone
trap - EXIT

"$TOOL" render "$MENU" -o "$WORK/render.png" --screen "${SCREEN_W}x${SCREEN_H}" >/dev/null 2>&1
start_player_on() {
    LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$E2E_PLAYER" >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}
xdotool mousemove 0 0
start_player_on
if PLAYER=$(find_window '.*'); then
    sleep 1
    read -r X Y W H < <(window_geometry "$PLAYER")
    snapshot "$X" "$Y" "$W" "$H" "$WORK/player.png"
    import -window root "$WORK/player-screen.png"
    # The player gives the first button the focus, whose mark a rendering does not show.
    read -r BX BY BW BH < <("$TOOL" dump "$MENU" 2>/dev/null | python3 -c '
import json, sys
player = json.load(sys.stdin)["player"]
b, t = player["buttons"][0], player["twipp"]
print(b["left"] // t, b["top"] // t, b["width"] // t, b["height"] // t)')
    check "the player shows the saved menu as lumotool renders it" \
        pictures_equal_outside "$BX" "$BY" "$BW" "$BH" "$WORK/player.png" "$WORK/render.png"
else
    fail "the player shows the saved menu"
fi
stop_player

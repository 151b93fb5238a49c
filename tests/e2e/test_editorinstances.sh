#!/usr/bin/env bash
# One editor per menu file: a menu and its sub-menu open side by side in two editors; a second
# start on a file already open (by another path to the same folder, from a minimised editor too)
# brings that editor's windows forward and ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/medium.sh" # e2e_bitmap

EDITOR=${E2E_EDITOR:-$(dirname "$E2E_PLAYER")/../editor/lumopad}
WORK="$E2E_SCRATCH/editorinstances"
DIR="$WORK/disc/menu"
mkdir -p "$DIR"
ln -sfn "$WORK/disc" "$WORK/link"
mkdir -p "$XDG_CONFIG_HOME/lumopad"
echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini"

e2e_bitmap "$DIR/back.bmp" 200x100 "40,90,160"
menu() {
    printf '%s\r\n' "Lumora Programmer Menu Definition File. Version: 4.0.0" "$1" back.bmp 0 5 100 25 8 8 \
        0 150 4 "" 9 False False False 0 0 0 10 40 190 90 0 "Only" "" 0 "" "" ""
}
menu "Main" >"$DIR/lumorun.ini"
menu "Second" >"$DIR/lumo_02.ini"
menu "Third" >"$DIR/lumo_03.ini"

PIDS=()
trap 'kill "${PIDS[@]}" 2>/dev/null || true' EXIT
# start_in FOLDER ARGUMENTS...: an editor started in that current folder.
start_in() {
    local folder=$1
    shift
    (cd "$folder" && exec "$EDITOR" "$@") >>"$E2E_LOGS/editor-instances.log" 2>&1 &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}
running() {
    kill -0 "$1" 2>/dev/null
}
ended() {
    ! running "$1"
}
settings_window() {
    find_class_window lumopad "^Menu Editor - Lumora - $1 in "
}
settings_window_shown() {
    settings_window "$1" >/dev/null
}
minimised() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}

start_in "$WORK" "$DIR/lumorun.ini"
MAIN_PID=$LAST_PID
MAIN_WIN=$(settings_window 'lumorun\.ini') || true
start_in "$WORK" "$DIR/lumo_02.ini"
SECOND_PID=$LAST_PID
SECOND_WIN=$(settings_window 'lumo_02\.ini') || true
if [[ -z "$MAIN_WIN" || -z "$SECOND_WIN" ]]; then
    fail "two editors on two menus of one folder both show their windows"
    exit 0
fi
pass "two editors on two menus of one folder both show their windows"
check "both editors run" running "$MAIN_PID"
check "... the second too" running "$SECOND_PID"

activate_window "$SECOND_WIN" || true
check "the sub-menu's editor is the active one" window_is_active "$SECOND_WIN"
start_in "$WORK" "$WORK/link/menu/lumorun.ini"
check "a start on the main menu by another path ends" wait_until 100 ended "$LAST_PID"
check "... and the main menu's editor is active again" wait_until 100 window_is_active "$MAIN_WIN"
check "... still running" running "$MAIN_PID"
expect_eq "... one settings window of the main menu" \
    "$(class_windows lumopad | while read -r w; do xdotool getwindowname "$w"; done | grep -c '^Menu Editor - Lumora - lumorun\.ini in ')" 1
check "it said so on standard error" grep -q "lumorun.ini is open in another editor; its windows are shown" \
    "$E2E_LOGS/editor-instances.log"

xdotool windowminimize --sync "$SECOND_WIN" >/dev/null 2>&1 || true
wait_until 50 minimised "$SECOND_WIN" || true
start_in "$DIR" lumo_02.ini
check "a start on the minimised sub-menu's file by its bare name ends" wait_until 100 ended "$LAST_PID"
check "... and the sub-menu's editor is shown and active again" wait_until 100 window_is_active "$SECOND_WIN"
check "... no longer minimised" wait_until 50 sh -c "! xprop -id $SECOND_WIN _NET_WM_STATE | grep -q HIDDEN"

# The lock follows the file the editor edits: the main menu's editor opens lumo_03.ini.
activate_window "$MAIN_WIN" || true
xdotool key --clearmodifiers alt+o
OPEN_WIN=$(find_class_window lumopad '^Open INI File$') || true
if [[ -z "$OPEN_WIN" ]]; then
    fail "Open shows the list of menus"
    exit 0
fi
activate_window "$OPEN_WIN" || true
xdotool key --clearmodifiers Up Return # from lumorun.ini to lumo_03.ini, then Open
check "the main editor now edits lumo_03.ini" wait_until 100 \
    sh -c "xdotool getwindowname $MAIN_WIN | grep -q '^Menu Editor - Lumora - lumo_03\\.ini in '"
activate_window "$SECOND_WIN" || true
start_in "$WORK" "$DIR/lumo_03.ini"
check "a start on lumo_03.ini ends" wait_until 100 ended "$LAST_PID"
check "... and brings the editor that opened it forward" wait_until 100 window_is_active "$MAIN_WIN"
start_in "$WORK" "$DIR/lumorun.ini"
check "a start on lumorun.ini, no longer open, shows an editor of its own" settings_window_shown 'lumorun\.ini'
check "... which runs" running "$LAST_PID"

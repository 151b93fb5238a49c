#!/usr/bin/env bash
# The real editor killed in the middle of its Save (strace stops it at the call that writes the
# new file out to the disk): the old menu stays whole, and the next start of the editor on that
# menu removes the stray the save left, and nothing else.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

EDITOR=${E2E_EDITOR:-$(dirname "$E2E_PLAYER")/../editor/lumopad}
WORK="$E2E_SCRATCH/editorkill"
PROGRAM_DIR="$WORK/menu"
MENU="$PROGRAM_DIR/lumorun.ini"
mkdir -p "$PROGRAM_DIR"

if [[ ! -x "$EDITOR" ]]; then
    fail "the editor is built" "no $EDITOR"
    exit 0
fi
if ! command -v strace >/dev/null; then
    echo "SKIP the killed save: strace is not installed"
    exit 0
fi

e2e_bitmap "$PROGRAM_DIR/back.bmp" 200x100 "40,90,160"
printf '%s\r\n' "Lumora Programmer Menu Definition File. Version: 4.0.0" "Killed Save" back.bmp 0 5 100 25 8 8 \
    0 150 4 "" 9 False False False 0 0 0 10 40 190 90 0 "Only" "" 0 "" "" "" >"$MENU"
cp "$MENU" "$WORK/old.ini"
OTHER=".lumora-00000000-Ab12Cd" # of another file's name: never touched
echo "keep" >"$PROGRAM_DIR/$OTHER"
mkdir -p "$XDG_CONFIG_HOME/lumopad"
echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini"

visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}
window_shown() {
    [[ -n "$(visible_window "$1")" ]]
}
strays() {
    find "$PROGRAM_DIR" -maxdepth 1 -name '.lumora-????????-??????' ! -name "$OTHER" | wc -l
}

# The editor does not write anything out to the disk but its saves: the first fsync is Save's.
LUMORA_PROGRAM_DIR="$PROGRAM_DIR" strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=SIGKILL:when=1 \
    "$EDITOR" >>"$E2E_LOGS/editor-kill.log" 2>&1 &
TRACED=$!
disown "$TRACED" # its death by the signal is the test's, not a job to report
trap 'kill "$TRACED" 2>/dev/null || true' EXIT
TITLE="^Menu Editor - Lumora - lumorun.ini in .*/editorkill/menu\$"
if ! wait_until 150 window_shown "$TITLE"; then
    echo "SKIP the killed save: the editor did not come up under strace"
    exit 0
fi
xdotool windowactivate --sync "$(visible_window "$TITLE")" key --clearmodifiers alt+s
check "Save under strace ends the editor at the write-out" wait_until 100 sh -c "! kill -0 $TRACED 2>/dev/null"
check "the old menu is whole" cmp -s "$MENU" "$WORK/old.ini"
expect_eq "the killed save left one stray" "$(strays)" 1

LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$EDITOR" >>"$E2E_LOGS/editor-kill.log" 2>&1 &
EDITOR_PID=$!
trap 'kill "$TRACED" "$EDITOR_PID" 2>/dev/null || true' EXIT
check "the editor starts again" wait_until 100 window_shown "$TITLE"
expect_eq "its start removed the stray" "$(strays)" 0
check "and left another menu's file alone" grep -qx keep "$PROGRAM_DIR/$OTHER"
check "and the menu as it was" cmp -s "$MENU" "$WORK/old.ini"
kill "$EDITOR_PID" 2>/dev/null || true
wait "$EDITOR_PID" 2>/dev/null || true

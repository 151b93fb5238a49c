#!/usr/bin/env bash
# Save in the real editor onto a full disk: the old menu stays whole, no stray is left, and the
# menu still counts as unsaved, so Exit asks before it lets the work go.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

EDITOR=${E2E_EDITOR:-$(dirname "$E2E_PLAYER")/../editor/lumopad}
WORK="$E2E_SCRATCH/fulldisk"
PROGRAM_DIR="$WORK/menu"
MENU="$PROGRAM_DIR/lumorun.ini"
mkdir -p "$PROGRAM_DIR"

if [[ ! -x "$EDITOR" ]]; then
    fail "the editor is built" "no $EDITOR"
    exit 0
fi
# A 16 KiB file system: mounting it needs root.
if ! mount -t tmpfs -o size=16k tmpfs "$PROGRAM_DIR" 2>/dev/null; then
    echo "SKIP the full-disk save: mounting a small file system is not permitted here"
    exit 0
fi
cleanup() {
    [[ -n "${EDITOR_PID:-}" ]] && kill "$EDITOR_PID" 2>/dev/null || true
    umount "$PROGRAM_DIR" 2>/dev/null || true
}
trap cleanup EXIT

# A one-bit bitmap and a menu of a few hundred bytes: far less than any write buffer.
convert -size 200x100 xc:'rgb(40,90,160)' -type Bilevel "BMP3:$PROGRAM_DIR/back.bmp"
printf '%s\r\n' "Lumora Programmer Menu Definition File. Version: 4.0.0" "Full Disk" back.bmp 0 5 100 25 8 8 \
    0 150 4 "" 9 False False False 0 0 0 10 40 190 90 0 "Only" "" 0 "" "" "" >"$MENU"
cp "$MENU" "$WORK/old.ini"
dd if=/dev/zero of="$PROGRAM_DIR/filler" bs=4096 2>/dev/null || true
expect_eq "the disk is full to the byte" "$(df -B1 --output=avail "$PROGRAM_DIR" | tail -1 | tr -d ' ')" 0

mkdir -p "$XDG_CONFIG_HOME/lumopad"
echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini"
LUMORA_PROGRAM_DIR="$PROGRAM_DIR" "$EDITOR" >>"$E2E_LOGS/editor-fulldisk.log" 2>&1 &
EDITOR_PID=$!

visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}
window_shown() {
    [[ -n "$(visible_window "$1")" ]]
}
window_gone() {
    ! window_shown "$1"
}

check "the editor shows the menu" wait_until 100 window_shown '^Full Disk$'
SETTINGS=$(visible_window '^Menu Editor - Lumora - ')
PREVIEW=$(visible_window '^Full Disk$')
if [[ -z "$SETTINGS" || -z "$PREVIEW" ]]; then
    fail "the settings window and the preview appear"
    exit 0
fi
read -r PX PY _ _ < <(window_geometry "$PREVIEW")

# A click on the button is a change: its properties open, and Cancel keeps the mark.
point_at $((PX + 8 + 50)) $((PY + 8 + 12))
xdotool click 1
check "a click on the button opens its properties" wait_until 50 window_shown '^Button Properties$'
xdotool windowactivate --sync "$(visible_window '^Button Properties$')" key --clearmodifiers Escape
wait_until 50 window_gone '^Button Properties$' || true

xdotool windowactivate --sync "$SETTINGS" key --clearmodifiers alt+s
check "Save answers with a message" wait_until 50 window_shown '^Lumora Programmer$'
import -window root "$WORK/fulldisk-message.png"
xdotool windowactivate --sync "$(visible_window '^Lumora Programmer$')" key --clearmodifiers Return
wait_until 50 window_gone '^Lumora Programmer$' || true

check "the old menu is whole" cmp -s "$MENU" "$WORK/old.ini"
expect_eq "nothing but the menu, its bitmap and the filler lies on the disk" \
    "$(ls -A "$PROGRAM_DIR" | tr '\n' ' ')" "back.bmp filler lumorun.ini "
xdotool windowactivate --sync "$SETTINGS" key --clearmodifiers alt+x
check "the menu still counts as unsaved: Exit asks" wait_until 50 window_shown '^Confirm Scrap Modifications$'

#!/usr/bin/env bash
# The editor's preview on a wide menu without default text, as a new author meets it: the preview
# stands clear of the settings window, the empty text area shows a dotted frame, and a click
# anywhere inside it selects it; a right click opens its format.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/editorpreview"
mkdir -p "$WORK"
WIDE_W=640 WIDE_H=480
WIDE_COLOUR="90,60,30" WIDE_INVERTED="165,195,225"
AREA_X1=300 AREA_Y1=200 AREA_X2=500 AREA_Y2=300

# A menu of two buttons on a 640 x 480 bitmap, in the middle of the screen, with no default text.
write_wide_menu() {
    e2e_bitmap "$E2E_PROGRAM_DIR/wide.bmp" "${WIDE_W}x${WIDE_H}" "$WIDE_COLOUR"
    local lines=("Lumora Programmer Menu Definition File. Version: 4.0.0" "E2E Wide" wide.bmp 0 6 120 24 40 20 0
        600 8 "" 10 False False False 0 0 0 $AREA_X1 $AREA_Y1 $AREA_X2 $AREA_Y2 0
        One "" 0 "" "" Two "" 0 "" "" "")
    printf '%s\r\n' "${lines[@]}" >"$E2E_PROGRAM_DIR/lumo_wide.ini"
}

start_wide_editor() {
    mkdir -p "$XDG_CONFIG_HOME/lumopad"
    echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini" # no first-use note in the way
    (cd "$E2E_PROGRAM_DIR" && LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" exec "$E2E_EDITOR" lumo_wide.ini) \
        >>"$E2E_LOGS/editor.log" 2>&1 &
    EDITOR_PID=$!
}

# The id of the editor's visible window whose title matches, waiting up to 10 s.
editor_window() {
    local tries=100 wid
    while ((tries-- > 0)); do
        for wid in $(xdotool search --onlyvisible --classname '^lumopad$' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" =~ $1 ]] && echo "$wid" && return 0
        done
        sleep 0.1
    done
    return 1
}

wide_at() {
    pixel_is $((PX + $1)) $((PY + $2)) "$WIDE_COLOUR"
}

inverted_at() {
    pixel_is $((PX + $1)) $((PY + $2)) "$WIDE_INVERTED"
}

# The frame's dots stand on every second pixel of the edges, the bitmap shows between them.
dotted_frame_shown() {
    inverted_at $AREA_X1 $AREA_Y1 && wide_at $((AREA_X1 + 1)) $AREA_Y1 && inverted_at $((AREA_X1 + 2)) $AREA_Y1 &&
        inverted_at $AREA_X1 $((AREA_Y1 + 50)) && wide_at $AREA_X1 $((AREA_Y1 + 51)) &&
        wide_at $((AREA_X1 + 100)) $((AREA_Y1 + 50))
}

# The square under the bottom-right handle reaches 3 pixels beyond the area's corner.
selection_squares_shown() {
    inverted_at $((AREA_X2 + 1)) $((AREA_Y2 + 1)) && inverted_at $((AREA_X1 - 2)) $((AREA_Y1 - 2))
}

dialog_up() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

dialog_gone() {
    ! dialog_up "$1"
}

write_wide_menu
start_wide_editor
SID=$(editor_window '^Menu Editor - Lumora') || true
PID_WIN=$(editor_window '^E2E Wide$') || true
if [[ -z "$SID" || -z "$PID_WIN" ]]; then
    fail "the editor shows the wide menu beside its settings window"
else
    read -r SX SY SW SH < <(window_geometry "$SID")
    # The preview's place follows the window manager's frame once it is there.
    preview_clear() {
        read -r PX PY PW PH < <(window_geometry "$PID_WIN")
        ((PX > SX + SW && PX + PW <= SCREEN_W))
    }
    check "a 640-pixel menu in the middle stands right of the settings window, on the screen" \
        wait_until 50 preview_clear
    read -r PX PY PW PH < <(window_geometry "$PID_WIN")
    expect_eq "it keeps its height's place and its size" "$PY $PW $PH" "$(((SCREEN_H - WIDE_H) / 2)) $WIDE_W $WIDE_H"
    check "the empty text area shows a dotted frame" wait_until 30 dotted_frame_shown
    import -window root "$E2E_LOGS/editorpreview-start.png"

    point_at $((PX + AREA_X1 + 100)) $((PY + AREA_Y1 + 50))
    xdotool click 1
    check "a click inside the empty text area shows its selection squares" wait_until 30 selection_squares_shown
    import -window root "$E2E_LOGS/editorpreview-selected.png"
    point_at $((PX + AREA_X1 + 20)) $((PY + AREA_Y2 - 20))
    xdotool click 3
    if wait_until 50 dialog_up "Format Text Area"; then
        pass "a right click inside it opens its format"
        xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Format Text Area$' | head -1)" \
            key Escape 2>/dev/null || true
        check "Escape closes the format" wait_until 30 dialog_gone "Format Text Area"
    else
        fail "a right click inside it opens its format"
    fi
    point_at $((PX + 560)) $((PY + 420))
    xdotool click 1
    check "a click on the background deselects it and the dotted frame is back" wait_until 30 dotted_frame_shown
fi
stop_editor
rm -f "$E2E_PROGRAM_DIR/lumo_wide.ini" "$E2E_PROGRAM_DIR/wide.bmp"

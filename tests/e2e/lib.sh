# Helpers of the end-to-end tests: results, the player's process and window, pixels and sound.
# Sourced by each test_*.sh, which run.sh starts inside the environment of env.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../support/verdicts.sh"
source "$(dirname "${BASH_SOURCE[0]}")/medium.sh"

SCREEN_W=1024 SCREEN_H=768

# run.sh counts the lines of the results file.
record_verdict() {
    echo "$1 $2" >>"$E2E_RESULTS"
}

# Runs a command every 0.1 s until it succeeds or the tries are used up.
wait_until() {
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [[ $tries -gt 0 ]] || return 1
        sleep 0.1
    done
}

now_ms() {
    date +%s%3N
}

# --- the player -------------------------------------------------------------------------

# The player under test (run.sh): "qt" for lumorun, "x11" for the medium's lumorun-x11.
E2E_PLAYER_KIND=${E2E_PLAYER_KIND:-qt}

# Marks what holds for the Qt player alone: true for it; for another player it says SKIP with
# the reason and is false.
#   qt_player_only "WHAT" "WHY NOT ON THE OTHER" || return 0
qt_player_only() {
    [[ $E2E_PLAYER_KIND == qt ]] && return 0
    skip "$1" "Qt player only: $2"
    return 1
}

start_player() {
    LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_PLAYER" "$@" >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}

player_running() {
    kill -0 "$PLAYER_PID" 2>/dev/null
}

player_gone() {
    ! player_running
}

# Starts the player as on a screen scaled by $1 (1.5 for 150 %), with the further arguments: the
# Qt player takes QT_SCALE_FACTOR; lumorun-x11, which has no Qt, the desktop's Xft.dpi (96 x the
# scale), as the X server's resources hold it for its whole run.
start_player_scaled() {
    local scale=$1
    shift
    if [[ $E2E_PLAYER_KIND == qt ]]; then
        QT_SCALE_FACTOR=$scale start_player "$@"
    else
        set_desktop_dpi "$(awk -v s="$scale" 'BEGIN { printf "%d", 96 * s + 0.5 }')"
        start_player "$@"
    fi
}

# The desktop's resources (xrdb) say Xft.dpi $1.
set_desktop_dpi() {
    echo "Xft.dpi: $1" | xrdb -merge -nocpp
}

# The desktop's resources as they were before start_player_scaled: none.
end_scaled_screen() {
    [[ $E2E_PLAYER_KIND == qt ]] || xrdb -remove
}

stop_player() {
    if player_running; then
        kill "$PLAYER_PID" 2>/dev/null || true
        wait_until 30 player_gone || kill -KILL "$PLAYER_PID" 2>/dev/null || true
    fi
    wait "$PLAYER_PID" 2>/dev/null || true
}

# The Qt player's windows are of the class lumorun; lumorun-x11's may name themselves either.
player_windows() {
    xdotool search --onlyvisible --classname '^lumorun(-x11)?$' 2>/dev/null
}

# The id of the player's first visible window whose title matches the pattern, waiting up to 10 s.
find_window() {
    find_listed_window player_windows "$1"
}

class_windows() {
    xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null
}

# The id of the first visible window of class $1 whose title matches the pattern $2, waiting up to
# 10 s.
find_class_window() {
    find_listed_window "class_windows $1" "$2"
}

# The first of the windows that the command $1 lists whose title matches $2, waiting up to 10 s.
find_listed_window() {
    local tries=100 wid
    while ((tries-- > 0)); do
        for wid in $($1); do
            if [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" =~ $2 ]]; then
                echo "$wid"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# "X Y WIDTH HEIGHT" of a window on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF }
        /Height:/ { h = $NF }
        END { print x, y, w, h }'
}

geometry_is() {
    [[ "$(window_geometry "$1")" == "$2" ]]
}

window_is_above() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

window_is_not_above() {
    ! window_is_above "$1"
}

window_is_active() {
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]
}

# Activates a window and waits until the window manager has given it the focus (up to 10 s).
activate_window() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    wait_until 100 window_is_active "$1"
}

# Waits until the screen rectangle X Y WIDTH HEIGHT holds still (alike in snapshots 0.25 s apart
# three times running), up to 15 s: an entry animation has ended, a repaint has been done.
wait_until_still() {
    local tries=60 still=0 previous="$E2E_SCRATCH/still-a.png" now="$E2E_SCRATCH/still-b.png"
    snapshot "$1" "$2" "$3" "$4" "$previous"
    while ((tries-- > 0)); do
        sleep 0.25
        snapshot "$1" "$2" "$3" "$4" "$now"
        if pictures_equal "$now" "$previous"; then
            ((++still >= 2)) && return 0
        else
            still=0
        fi
        mv "$now" "$previous"
    done
    return 1
}

# The window of WID at X, Y once its buttons have come in: a pixel of the first button shows
# something other than the bitmap's colour there, and then the window holds still.
wait_for_buttons() {
    local wid=$1 colour=$2 w h
    read -r _ _ w h < <(window_geometry "$wid")
    wait_until 50 pixel_is_not $((X + BUTTON_LEFT + 3)) $((Y + BUTTON_TOP + BUTTON_H / 2)) "$colour" || true
    wait_until_still "$X" "$Y" "$w" "$h"
}

centred_geometry() {
    echo "$(((SCREEN_W - $1) / 2)) $(((SCREEN_H - $2) / 2)) $1 $2"
}

# --- the editor -------------------------------------------------------------------------

editor_running() {
    kill -0 "$EDITOR_PID" 2>/dev/null
}

editor_gone() {
    ! editor_running
}

stop_editor() {
    if editor_running; then
        kill "$EDITOR_PID" 2>/dev/null || true
        wait_until 30 editor_gone || kill -KILL "$EDITOR_PID" 2>/dev/null || true
    fi
    wait "$EDITOR_PID" 2>/dev/null || true
}

# --- the wizard -------------------------------------------------------------------------
# Driven through its window WID, whose stage panels lie PANEL_X, PANEL_Y pixels into it.

# The first visible window whose name matches the regular expression; nothing when none does.
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true
}

window_shown() {
    [[ -n "$(visible_window "$1")" ]]
}

title_is() {
    [[ "$(xdotool getwindowname "$WID" 2>/dev/null)" == "$1" ]]
}

# Alt+N, then waits for the stage's title.
next_to() {
    xdotool windowactivate --sync "$WID" key --clearmodifiers alt+n
    wait_until 50 title_is "Setup Wizard - Step $1 of 13"
}

# A click at twips X, Y of the stage panel, DX, DY pixels in (6, 6 unless given: the middle of a
# control a few pixels in).
click_panel() {
    local x y
    read -r x y _ _ < <(window_geometry "$WID")
    xdotool mousemove $((x + PANEL_X + $1 / 15 + ${3:-6})) $((y + PANEL_Y + $2 / 15 + ${4:-6})) click 1
    sleep 0.15
}

# --- the pointer --------------------------------------------------------------------------

point_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.15
}

# Window-relative centre of button INDEX of the fixture's column.
button_centre() {
    echo "$((BUTTON_LEFT + BUTTON_W / 2)) $((BUTTON_TOP + $1 * (BUTTON_H + BUTTON_GAP) + BUTTON_H / 2))"
}

# Over, or a click on, button INDEX of the window whose top-left corner is at X, Y.
point_at_button() {
    local bx by
    read -r bx by < <(button_centre "$1")
    point_at $((X + bx)) $((Y + by))
}

click_button() {
    point_at_button "$1"
    xdotool click 1
}

# --- the screen ---------------------------------------------------------------------------

# "R,G,B" of one pixel of the screen.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

pixel_is() {
    [[ "$(pixel "$1" "$2")" == "$3" ]]
}

pixel_is_not() {
    ! pixel_is "$@"
}

# Saves the screen rectangle X Y WIDTH HEIGHT as a picture.
snapshot() {
    import -window root -crop "$3x$4+$1+$2" +repage "$5"
}

differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

pictures_differ() {
    [[ "$(differing_pixels "$1" "$2")" -gt 0 ]]
}

# Equal but for the rectangle X Y WIDTH HEIGHT (where the focused button shows its mark).
pictures_equal_outside() {
    local box="rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))" a="$5.masked.png" b="$6.masked.png"
    convert "$5" -fill black -draw "$box" "$a" && convert "$6" -fill black -draw "$box" "$b" &&
        pictures_equal "$a" "$b"
}

pictures_equal() {
    [[ "$(differing_pixels "$1" "$2")" -eq 0 ]]
}

# How far lumorun-x11's picture of a menu may lie from lumotool's, the tolerance the Windows
# player is held to: its text is drawn by another font engine (FreeType alone; lumotool draws with
# Qt, as the Qt player does), so at most E2E_TEXT_TOLERANCE of the pixels may differ by more than
# E2E_TEXT_FUZZ.
E2E_TEXT_FUZZ=35%
E2E_TEXT_TOLERANCE=0.03

# The share of the pixels of picture $1 that differ from picture $2 by more than E2E_TEXT_FUZZ.
share_differing_beyond_text_fuzz() {
    local differing pixels
    differing=$(compare -metric AE -fuzz "$E2E_TEXT_FUZZ" "$1" "$2" null: 2>&1 || true)
    pixels=$(identify -format '%[fx:w*h]' "$1" 2>/dev/null) || return 1
    [[ "$differing" =~ ^[0-9]+$ ]] || return 1
    awk -v d="$differing" -v n="$pixels" 'BEGIN { printf "%.4f", d / n }'
}

# The player's picture $5 shows what lumotool's picture $6 does outside the rectangle X Y W H
# ($1 to $4: the focused button, whose mark a rendering does not show): pixel for pixel for the
# Qt player, which paints with lumotool's own code; within the text tolerance for lumorun-x11.
player_picture_agrees_outside() {
    if [[ $E2E_PLAYER_KIND == qt ]]; then
        pictures_equal_outside "$@"
        return
    fi
    local box="rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))" a="$5.masked.png" b="$6.masked.png" share
    convert "$5" -fill black -draw "$box" "$a" && convert "$6" -fill black -draw "$box" "$b" &&
        share=$(share_differing_beyond_text_fuzz "$a" "$b") && at_least "$E2E_TEXT_TOLERANCE" "$share"
}

# The text area TEXT_X1, TEXT_Y1 - TEXT_X2, TEXT_Y2 of the window at X, Y as $WORK/NAME.png.
text_area_snapshot() {
    snapshot $((X + TEXT_X1)) $((Y + TEXT_Y1)) $((TEXT_X2 - TEXT_X1)) $((TEXT_Y2 - TEXT_Y1)) "$WORK/$1.png"
}

text_area_differs_from() {
    text_area_snapshot now
    pictures_differ "$WORK/now.png" "$WORK/$1.png"
}

# --- sound ------------------------------------------------------------------------------

start_recording() {
    parecord --device=ci.monitor --file-format=wav "$1" &
    RECORDER_PID=$!
    sleep 1 # the stream needs a moment before it records anything
}

stop_recording() {
    sleep 2.5 # what the sink still holds reaches the monitor within about two seconds
    kill -INT "$RECORDER_PID" 2>/dev/null || true
    wait "$RECORDER_PID" 2>/dev/null || true
}

loudest_sample() {
    sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'
}

# Seconds between the first and the last sample louder than 2 % of full scale.
audible_seconds() {
    sox "$1" -n silence 1 0.005 2% reverse silence 1 0.005 2% reverse stat 2>&1 |
        awk '/Length \(seconds\)/ { print $3 }'
}

at_least() {
    awk -v value="$1" -v bound="$2" 'BEGIN { exit !(value + 0 >= bound + 0) }'
}

expect_at_least() {
    if at_least "$2" "$3"; then pass "$1"; else fail "$1" "got '$2', expected at least $3"; fi
}

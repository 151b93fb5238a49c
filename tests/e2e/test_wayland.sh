#!/usr/bin/env bash
# On a Wayland desktop. With an X display too (a headless weston with Xwayland and
# XDG_SESSION_TYPE=wayland, as a GNOME session has it) the player and the editor run on X11 and
# their windows stand where the menu puts them. With Wayland alone the player shows its menu,
# moves through the compositor when its background is dragged and ends on its exit button: that
# needs a pointer, which a headless weston lacks, so that weston runs nested in an X server of
# its own, whose pointer xdotool moves. Where a window stands is read off weston's own picture of
# its output (weston-screenshooter): under weston the X coordinates of an Xwayland window say
# nothing of its place.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh" # e2e_start_weston

WORK="$E2E_SCRATCH/wayland"
mkdir -p "$WORK"
SUITE_DISPLAY=$DISPLAY
MARK_BOX="80x60" MARK_BOX_X=300 MARK_BOX_Y=200 # the fixture's block of MARK_COLOUR in back.bmp
WESTONS=()

stop_westons() {
    local pid
    for pid in "${WESTONS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_westons EXIT

# Weston's picture of the output of the compositor on socket $1, saved as $2.
wayland_screenshot() {
    local dir="$WORK/shots"
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && WAYLAND_DISPLAY=$1 timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$dir"/wayland-screenshot-*.png "$2"
}

# "X Y" of the fixture's main menu in picture $1, found by the block of MARK_COLOUR in its bitmap.
menu_origin() {
    local box
    box=$(convert "$1" -alpha off -fill black +opaque "rgb($MARK_COLOUR)" -format '%@' info: 2>/dev/null) || return 1
    [[ "$box" =~ ^${MARK_BOX}\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo "$((BASH_REMATCH[1] - MARK_BOX_X)) $((BASH_REMATCH[2] - MARK_BOX_Y))"
}

# The output of the compositor on socket $1 shows the main menu with its top-left corner at $2.
menu_shown_at() {
    wayland_screenshot "$1" "$WORK/now.png" && [[ "$(menu_origin "$WORK/now.png")" == "$2" ]]
}

menu_shown() {
    wayland_screenshot "$1" "$WORK/now.png" && menu_origin "$WORK/now.png" >/dev/null
}

# Weston's window on the suite's X server, which shows the nested compositor's output.
find_weston_window() {
    local tries=100 wid
    while ((tries-- > 0)); do
        wid=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1)
        [[ -n "$wid" ]] && echo "$wid" && return 0
        sleep 0.1
    done
    return 1
}

start_editor() {
    mkdir -p "$XDG_CONFIG_HOME/lumopad"
    echo "used" >"$XDG_CONFIG_HOME/lumopad/INIProg.ini" # no first-use note in the way
    LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" "$E2E_EDITOR" >>"$E2E_LOGS/editor.log" 2>&1 &
    EDITOR_PID=$!
}

# The settings window's face (Qt's window grey) fills a column beside the output's left edge, all
# down its height; the desktop's pattern shows anywhere else.
settings_at_left_edge() {
    local colours
    wayland_screenshot headless "$WORK/editor.png" || return 1
    colours=$(convert "$WORK/editor.png" -alpha off -crop 1x540+8+140 +repage -unique-colors -depth 8 txt:- |
        sed -n 's/^[0-9]*,0: *(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p')
    [[ "$colours" == "239,239,239" ]]
}

in_a_wayland_session_the_programs_take_the_x_display() {
    if ! e2e_start_weston headless --backend=headless-backend.so --xwayland; then
        fail "a headless weston with Xwayland starts"
        return
    fi
    WESTONS+=("$WESTON_PID")
    export DISPLAY=$WESTON_X_DISPLAY WAYLAND_DISPLAY=headless XDG_SESSION_TYPE=wayland
    local centred="$(((SCREEN_W - MAIN_W) / 2)) $(((SCREEN_H - MAIN_H) / 2))"

    start_player
    if find_window '^E2E Main$' >/dev/null; then
        pass "in a Wayland session the player's window is an X11 window with the menu's caption"
        check "the player's window stands where the place table puts it" \
            wait_until 50 menu_shown_at headless "$centred"
    else
        fail "in a Wayland session the player's window is an X11 window with the menu's caption"
    fi
    stop_player

    if ! qt_player_only "in a Wayland session the editor's windows are X11 windows" \
        "the editor is no part of lumorun-x11's pass"; then
        export DISPLAY=$SUITE_DISPLAY
        unset WAYLAND_DISPLAY XDG_SESSION_TYPE
        return
    fi
    start_editor
    if find_class_window lumopad '^Menu Editor - Lumora( - .*)?$' >/dev/null &&
        find_class_window lumopad '^E2E Main$' >/dev/null; then
        pass "in a Wayland session the editor's two windows are X11 windows"
        check "the editor's preview stands where the menu puts it" wait_until 50 menu_shown_at headless "$centred"
        check "the editor's settings window stands at the screen's left edge" settings_at_left_edge
    else
        fail "in a Wayland session the editor's two windows are X11 windows"
    fi
    cp "$WORK/editor.png" "$E2E_LOGS/wayland-editor.png" 2>/dev/null || true
    stop_editor
    export DISPLAY=$SUITE_DISPLAY
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
}

# A second X server without a window manager, to hold the nested weston: a window manager
# between xdotool and weston's window loses the press that starts a move.
start_bare_x() {
    local numberfile="$WORK/bare-display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >"$E2E_LOGS/xvfb-bare.log" 2>&1 &
    WESTONS+=("$!")
    wait_until 100 test -s "$numberfile" || return 1
    export DISPLAY=":$(cat "$numberfile")"
    wait_until 100 xdpyinfo
}

# Drags the menu whose top-left corner stands at $3, $4 of the nested output at $1, $2 of the X
# screen by 60, 30 pixels; true when it then stands there.
drag_menu_by_60_30() {
    local wx=$1 wy=$2 x=$3 y=$4 i px py moved=""
    px=$((wx + x + 100)) py=$((wy + y + 260))
    # The compositor learns where the pointer is from its moves: one onto the menu from outside.
    point_at $((wx + 2)) $((wy + 2))
    point_at $px $py
    xdotool mousedown 1
    for ((i = 1; i <= 40; i++)); do
        px=$((px + 1)) py=$((py + 1))
        xdotool mousemove $px $py
        if wayland_screenshot nested "$WORK/now.png" && moved=$(menu_origin "$WORK/now.png") &&
            [[ "$moved" != "$x $y" ]]; then
            break
        fi
        moved=""
    done
    if [[ -n "$moved" ]]; then
        read -r x y <<<"$moved"
        for ((i = 1; i <= 10; i++)); do
            xdotool mousemove $((px + 6 * i)) $((py + 3 * i))
        done
    fi
    xdotool mouseup 1
    [[ -n "$moved" ]] && wait_until 50 menu_shown_at nested "$((x + 60)) $((y + 30))"
}

on_wayland_alone_the_player_works() {
    qt_player_only "with Wayland alone the player works" \
        "lumorun-x11 needs an X display; with Wayland alone the medium's .autorun starts an installed lumorun" ||
        return 0
    if ! start_bare_x || ! e2e_start_weston nested --backend=x11-backend.so; then
        fail "a nested weston starts"
        return
    fi
    WESTONS+=("$WESTON_PID")
    local wid wx wy x y log="$E2E_LOGS/player-wayland.log"
    if ! wid=$(find_weston_window); then
        fail "the nested weston shows its output"
        return
    fi
    read -r wx wy _ _ < <(window_geometry "$wid")

    env -u DISPLAY WAYLAND_DISPLAY=nested XDG_SESSION_TYPE=wayland LUMORA_PROGRAM_DIR="$E2E_PROGRAM_DIR" \
        "$E2E_PLAYER" >"$log" 2>&1 &
    PLAYER_PID=$!
    if ! wait_until 100 menu_shown nested; then
        fail "with Wayland alone the player shows its menu"
        stop_player
        return
    fi
    pass "with Wayland alone the player shows its menu"
    cp "$WORK/now.png" "$E2E_LOGS/wayland-alone.png"
    expect_eq "what Wayland cannot give is said once on standard error" \
        "$(grep -c 'on Wayland the windows cannot take their place' "$log")" 1
    read -r x y < <(menu_origin "$WORK/now.png")
    echo "weston's output at $wx, $wy of the X screen; the menu at $x, $y of the output"

    # A drag on the background hands the window to the compositor, which then moves it with the
    # pointer. The hand-over takes a moment on a busy machine: the pointer creeps on a pixel at a
    # time until the menu has moved at all, and only the moves after that are measured. A press
    # that the nested compositor passed over (it may not know yet where the pointer is) is tried
    # again, up to three times.
    local attempt dragged=no
    for ((attempt = 1; attempt <= 3; attempt++)); do
        if drag_menu_by_60_30 "$wx" "$wy" "$x" "$y"; then
            dragged=yes
            break
        fi
        read -r x y < <(menu_origin "$WORK/now.png" || echo "$x $y")
    done
    expect_eq "a drag on the background moves the window through the compositor" $dragged yes
    read -r x y < <(menu_origin "$WORK/now.png" || echo "$x $y")

    for ((attempt = 1; attempt <= 3; attempt++)); do
        point_at $((wx + x + MINEXIT_X + 24)) $((wy + y + MINEXIT_Y + 7))
        xdotool click 1
        wait_until 50 player_gone && break
    done
    check "with Wayland alone the exit half of the control ends the player" player_gone
    stop_player
    export DISPLAY=$SUITE_DISPLAY
}

in_a_wayland_session_the_programs_take_the_x_display
on_wayland_alone_the_player_works

#!/usr/bin/env bash
# The demo disc on a Linux desktop that has no Lumora installed: packed into an image by lumotool,
# extracted by xorriso and started through its .autorun in the environment a desktop session
# gives (env -i: DISPLAY, HOME, XDG_RUNTIME_DIR, a PATH of the system's folders alone, an empty
# LD_LIBRARY_PATH), on Xvfb with openbox and on weston's Xwayland. The medium's lumorun-x11 links
# no Qt and no SDL, shows the menu, and its first button opens the read-me through the desktop
# of that session (handlers below HOME that log what they were asked to open).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh" # e2e_start_weston

BUILD=$(cd "$(dirname "$E2E_PLAYER")/.." && pwd)
TOOL=${E2E_TOOL:-$BUILD/tools/lumotool}
WORK="$E2E_SCRATCH/x11medium"
TREE="$WORK/tree"
IMAGE="$WORK/demo.iso"
PLAYER_ON_MEDIUM="$TREE/lumorun/lumorun-x11"
SESSION_PATH=/usr/local/bin:/usr/bin:/bin
OPEN_LOG="$WORK/opened.log"
mkdir -p "$WORK"

if [[ ! -x "$BUILD/x11/lumorun-x11" ]]; then
    skip "the demo disc starts through .autorun without Lumora" "this build has no x11/lumorun-x11"
    exit 0
fi
if ! command -v xorriso >/dev/null; then
    fail "xorriso reads the image back" "xorriso is not installed"
    exit 0
fi

# --- the disc ----------------------------------------------------------------------------

pack_demo() {
    "$TOOL" pack "$BUILD/demo-medium" -o "$IMAGE" --label "Lumora Demo" >>"$E2E_LOGS/pack.log" 2>&1
}
extract_image() {
    xorriso -osirrox on -indev "$IMAGE" -extract / "$TREE" >>"$E2E_LOGS/pack.log" 2>&1
}
# The mode Rock Ridge holds for a file of the image: "-rwxr-xr-x".
mode_in_image() {
    xorriso -indev "$IMAGE" -find "$1" -exec lsdl -- 2>/dev/null | awk 'NR == 1 { print $1 }'
}

if ! pack_demo || ! extract_image; then
    fail "the demo medium packs into an image that xorriso extracts"
    exit 0
fi
pass "the demo medium packs into an image that xorriso extracts"
expect_eq "the image holds lumorun-x11 with its run bit" "$(mode_in_image /lumorun/lumorun-x11)" "-rwxr-xr-x"
expect_eq "the image holds .autorun with its run bit" "$(mode_in_image /.autorun)" "-rwxr-xr-x"
check "the extracted lumorun-x11 may be run" test -x "$PLAYER_ON_MEDIUM"
check "the extracted lumorun-x11 is the one this build made" cmp -s "$PLAYER_ON_MEDIUM" "$BUILD/x11/lumorun-x11"

# --- what it links -----------------------------------------------------------------------

session_ldd() {
    env -i PATH="$SESSION_PATH" LD_LIBRARY_PATH= ldd "$PLAYER_ON_MEDIUM"
}
session_ldd >"$WORK/ldd.txt" 2>&1 || true
cp "$WORK/ldd.txt" "$E2E_LOGS/x11medium-ldd.txt"
links_no() {
    ! grep -Eiq "$1" "$WORK/ldd.txt"
}
check "ldd of lumorun-x11 answers" grep -q 'libc\.so' "$WORK/ldd.txt"
check "lumorun-x11 links no Qt library" links_no 'libQt'
check "lumorun-x11 links no SDL library" links_no 'libSDL'
check "every library lumorun-x11 links is found" links_no 'not found'

# No Lumora on the session's PATH: the player that starts can only be the medium's.
no_installed_player() {
    ! env -i PATH="$SESSION_PATH" sh -c 'command -v lumorun' >/dev/null 2>&1
}
if ! no_installed_player; then
    echo "   (an installed lumorun lies on $SESSION_PATH: the checks below tell the players apart)"
fi

# --- the session's desktop ---------------------------------------------------------------

# Handlers in the user's own XDG folders (the defaults below HOME), as a session without any
# XDG variable finds them; they log their arguments to a file named here, not by a variable.
make_session_desktop() {
    local applications="$HOME/.local/share/applications"
    mkdir -p "$applications" "$HOME/.config" "$WORK/bin"
    cat >"$WORK/bin/log-open" <<HANDLER
#!/bin/sh
printf '%s\n' "\$*" >>'$OPEN_LOG'
HANDLER
    chmod 755 "$WORK/bin/log-open"
    cat >"$applications/lumora-x11medium-text.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Text handler of the session
Exec=$WORK/bin/log-open text %f
NoDisplay=true
MimeType=text/plain;
DESKTOP
    printf '[Default Applications]\ntext/plain=lumora-x11medium-text.desktop\n' >"$HOME/.config/mimeapps.list"
    : >"$OPEN_LOG"
}
# What the test started and the session's desktop go with it, however it ends (the other files'
# desktop lies in the XDG folders).
STARTED_PIDS=()
clean_up() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "$HOME/.local/share/applications/lumora-x11medium-text.desktop" "$HOME/.config/mimeapps.list"
}
trap clean_up EXIT
make_session_desktop

# --- the start ---------------------------------------------------------------------------

# Starts the extracted disc's .autorun on X display $1 with only the session's variables; the
# further arguments are more of them (a Wayland session's own). Its exec leaves the player with
# the script's process id.
start_autorun() {
    local display=$1
    shift
    (cd "$HOME" && env -i DISPLAY="$display" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        PATH="$SESSION_PATH" LD_LIBRARY_PATH= "$@" "$TREE/.autorun") >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}

demo_windows() {
    xdotool search --onlyvisible --name '^Lumora Demo$' 2>/dev/null
}

# The running program is the medium's lumorun-x11, and it has no Qt or SDL library mapped
# (a library loaded later, by dlopen, shows here too).
runs_the_mediums_player() {
    [[ "$(readlink "/proc/$PLAYER_PID/exe")" == "$(readlink -f "$PLAYER_ON_MEDIUM")" ]]
}
maps_no_qt_or_sdl() {
    [[ -r "/proc/$PLAYER_PID/maps" ]] && ! grep -Eq 'libQt|libSDL' "/proc/$PLAYER_PID/maps"
}

# Where the demo's window stands and its first button, in pixels, as the core lays them out on
# this screen; what the player draws over the background (the buttons, the text area, the
# control), as rectangles to black out; and lumotool's picture of the menu.
{
    read -r MENU_X MENU_Y MENU_W MENU_H BX BY BW BH
    read -r DRAWN
} < <("$TOOL" dump "$TREE/lumorun/lumorun.ini" --screen "${SCREEN_W}x${SCREEN_H}" 2>/dev/null |
    /usr/bin/python3 -c '
import json, sys
player = json.load(sys.stdin)["player"]
t, w, b = player["twipp"], player["window"], player["buttons"][0]
print(*(v // t for v in (w["left"], w["top"], w["width"], w["height"], b["left"], b["top"], b["width"], b["height"])))
boxes = [(r["left"], r["top"], r["width"], r["height"]) for r in player["buttons"] + [player["textArea"]]]
c = player["minExit"]
boxes.append((c["left"], c["top"], 32 * t, 14 * t))
print(" ".join("%d,%d,%d,%d" % (x // t - 2, y // t - 2, (x + w) // t + 1, (y + h) // t + 1) for x, y, w, h in boxes))')
"$TOOL" render "$TREE/lumorun/lumorun.ini" -o "$WORK/render.png" --screen "${SCREEN_W}x${SCREEN_H}" >/dev/null 2>&1

# The tolerance the Windows player's window is held to: the background where nothing is drawn
# over it is the same bitmap, equal pixel for pixel; the rest within the text tolerance (lib.sh),
# outside the first button, whose focus mark a rendering does not show.
blacked_out() {
    local picture=$1 out=$2 box draw=()
    shift 2
    for box in "$@"; do
        IFS=, read -r x1 y1 x2 y2 <<<"$box"
        draw+=(-draw "rectangle $x1,$y1 $x2,$y2")
    done
    convert "$picture" -fill black "${draw[@]}" "$out"
}
looks_as_rendered() {
    local shown=$1
    # shellcheck disable=SC2086 # one word per rectangle
    blacked_out "$shown" "$WORK/shown-background.png" $DRAWN
    # shellcheck disable=SC2086
    blacked_out "$WORK/render.png" "$WORK/render-background.png" $DRAWN
    pictures_equal "$WORK/shown-background.png" "$WORK/render-background.png" &&
        E2E_PLAYER_KIND=x11 player_picture_agrees_outside "$BX" "$BY" "$BW" "$BH" "$shown" "$WORK/render.png"
}

opened_the_readme() {
    grep -qxF "text $TREE/docs/readme.txt" "$OPEN_LOG"
}

# A picture of desktop $1's screen, taken by the command $2, shows the menu at SHOWN_X, SHOWN_Y
# as lumotool renders it.
menu_shown_as_rendered() {
    local screen="$WORK/screen-$1.png" menu="$WORK/menu-$1.png"
    "$2" "$screen" || return 1
    convert "$screen" -crop "${MENU_W}x${MENU_H}+$SHOWN_X+$SHOWN_Y" +repage "$menu" && looks_as_rendered "$menu"
}

# Clicks the first button, "Read me", of the menu at SHOWN_X, SHOWN_Y through the X server's
# pointer.
click_on_xvfb() {
    xdotool mousemove $((SHOWN_X + BX + BW / 2)) $((SHOWN_Y + BY + BH / 2)) sleep 0.2 click 1 >/dev/null 2>&1
}

stop_started_player() {
    if kill -0 "$PLAYER_PID" 2>/dev/null; then
        kill "$PLAYER_PID" 2>/dev/null || true
        wait_until 30 player_gone || kill -KILL "$PLAYER_PID" 2>/dev/null || true
    fi
    wait "$PLAYER_PID" 2>/dev/null || true
}

# One desktop: $1 names it, $2 takes a picture of the screen into the file given, $3 says "X Y"
# of the player's window WID on the screen, $4 clicks the first button, "Read me", of the menu at
# SHOWN_X, SHOWN_Y; the start's environment and the display are set by the caller.
play_the_disc() {
    local desktop=$1 shoot=$2 locate=$3 click=$4 wid tries
    : >"$OPEN_LOG"
    if ! wid=$(find_listed_window demo_windows '^Lumora Demo$'); then
        fail "on $desktop .autorun starts the medium's player, whose window shows"
        stop_started_player
        return
    fi
    pass "on $desktop .autorun starts the medium's player, whose window shows"
    check "on $desktop the program running is the medium's lumorun-x11" runs_the_mediums_player
    check "on $desktop it has no Qt or SDL library loaded" maps_no_qt_or_sdl
    # Where the window stands, once the desktop shows it.
    local place=""
    for ((tries = 50; tries > 0; tries--)); do
        place=$(WID=$wid "$locate") && break
        place=""
        sleep 0.1
    done
    if ! read -r SHOWN_X SHOWN_Y <<<"$place" || [[ -z "$place" ]]; then
        fail "on $desktop the menu shows on the screen"
        stop_started_player
        return
    fi
    expect_eq "on $desktop the menu stands where its place puts it" "$SHOWN_X $SHOWN_Y" "$MENU_X $MENU_Y"
    check "on $desktop the menu shows as lumotool renders it" \
        wait_until 100 menu_shown_as_rendered "$desktop" "$shoot"
    cp "$WORK/screen-$desktop.png" "$E2E_LOGS/x11medium-$desktop.png" 2>/dev/null || true
    "$click" || true
    check "on $desktop its Read me button opens the read-me through the session's desktop" \
        wait_until 200 opened_the_readme
    stop_started_player
}

xvfb_screenshot() {
    import -window root "$1"
}

xvfb_window_place() {
    local x y
    read -r x y _ _ < <(window_geometry "$WID") && echo "$x $y"
}

on_xvfb_with_openbox() {
    point_at 4 $((SCREEN_H - 4))
    start_autorun "$DISPLAY"
    play_the_disc xvfb xvfb_screenshot xvfb_window_place click_on_xvfb
}

WESTON_SOCKET=x11medium
weston_screenshot() {
    local dir="$WORK/shots"
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && WAYLAND_DISPLAY=$WESTON_SOCKET timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$dir"/wayland-screenshot-*.png "$1"
}

# Under weston an Xwayland window's X coordinates say nothing of where it stands: its place is
# read off weston's own picture of its output. Roughly, where that differs from the empty desktop
# shot before the player started (below the panel, whose clock moves on; the pointer parked on
# it), which takes the window's shadow in too; exactly, where the top left corner of lumotool's
# picture lies near there.
weston_window_place() {
    local box x0 y0 found
    weston_screenshot "$WORK/xwayland-now.png" || return 1
    box=$(convert "$WORK/xwayland-empty.png" "$WORK/xwayland-now.png" -compose difference -composite \
        -crop "${SCREEN_W}x$((SCREEN_H - WESTON_PANEL_H))+0+$WESTON_PANEL_H" +repage -threshold 5% \
        -format '%@' info: 2>/dev/null) || return 1
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    x0=$((BASH_REMATCH[3] > 32 ? BASH_REMATCH[3] - 32 : 0))
    y0=$((BASH_REMATCH[4] + WESTON_PANEL_H))
    y0=$((y0 - 32 > WESTON_PANEL_H ? y0 - 32 : WESTON_PANEL_H))
    convert "$WORK/render.png" -crop 64x64+0+0 +repage "$WORK/corner.png"
    convert "$WORK/xwayland-now.png" -crop "128x128+$x0+$y0" +repage "$WORK/near-corner.png"
    found=$(compare -metric AE -subimage-search "$WORK/near-corner.png" "$WORK/corner.png" null: 2>&1 || true)
    [[ "$found" =~ ^0\ @\ ([0-9]+),([0-9]+) ]] || return 1
    echo "$((x0 + BASH_REMATCH[1])) $((y0 + BASH_REMATCH[2]))"
}
WESTON_PANEL_H=32

# Weston's output, shot into $1, shows what it showed at the last call: its start's fade-in is
# over.
weston_holds_still() {
    local previous="$WORK/still-before.png"
    [[ -f "$1" ]] && mv "$1" "$previous"
    weston_screenshot "$1" && [[ -f "$previous" ]] && pictures_equal "$1" "$previous"
}

# Under weston the pointer reaches an Xwayland window only through the compositor's own seat:
# weston runs nested in an X server of its own (no window manager between), whose pointer xdotool
# moves over weston's window, and weston hands the click on to Xwayland.
WESTON_ORIGIN_X=0 WESTON_ORIGIN_Y=0
click_through_weston() {
    local x=$((WESTON_ORIGIN_X + SHOWN_X + BX + BW / 2)) y=$((WESTON_ORIGIN_Y + SHOWN_Y + BY + BH / 2))
    # The compositor learns where the pointer is from its moves: one onto its output from outside.
    DISPLAY=$OUTER_DISPLAY xdotool mousemove $((WESTON_ORIGIN_X + 2)) $((WESTON_ORIGIN_Y + 2)) sleep 0.2 \
        mousemove "$x" "$y" sleep 0.2 click 1 >/dev/null 2>&1
}

start_outer_x() {
    local numberfile="$WORK/outer-display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >"$E2E_LOGS/xvfb-outer.log" 2>&1 &
    OUTER_X_PID=$!
    STARTED_PIDS+=("$OUTER_X_PID")
    wait_until 100 test -s "$numberfile" || return 1
    OUTER_DISPLAY=":$(cat "$numberfile")"
    DISPLAY=$OUTER_DISPLAY wait_until 100 xdpyinfo
}

weston_window() {
    DISPLAY=$OUTER_DISPLAY xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1
}

on_westons_xwayland() {
    local suite_display=$DISPLAY wid started=yes
    WESTON_PID=""
    start_outer_x && DISPLAY=$OUTER_DISPLAY e2e_start_weston "$WESTON_SOCKET" --backend=x11-backend.so \
        --xwayland || started=no
    [[ -n "$WESTON_PID" ]] && STARTED_PIDS=("$WESTON_PID" "${STARTED_PIDS[@]}")
    if [[ $started == no ]]; then
        fail "a weston with Xwayland starts"
        return
    fi
    if wid=$(DISPLAY=$OUTER_DISPLAY find_listed_window weston_window '.*'); then
        read -r WESTON_ORIGIN_X WESTON_ORIGIN_Y _ _ < <(DISPLAY=$OUTER_DISPLAY window_geometry "$wid")
    fi
    DISPLAY=$OUTER_DISPLAY xdotool mousemove "$WESTON_ORIGIN_X" "$WESTON_ORIGIN_Y" >/dev/null 2>&1 || true
    wait_until 100 weston_holds_still "$WORK/xwayland-empty.png" || true
    start_autorun "$WESTON_X_DISPLAY" WAYLAND_DISPLAY="$WESTON_SOCKET" XDG_SESSION_TYPE=wayland
    export DISPLAY=$WESTON_X_DISPLAY # where xdotool looks for the player's window
    play_the_disc xwayland weston_screenshot weston_window_place click_through_weston
    export DISPLAY=$suite_display
}

on_xvfb_with_openbox
on_westons_xwayland

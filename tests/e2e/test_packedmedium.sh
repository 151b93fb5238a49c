#!/usr/bin/env bash
# The demo medium packed into an image by lumotool, extracted by xorriso, and started from the
# extracted tree through its desktop autostart file: the menu shows as lumotool renders it. The
# Qt player is started as an installed one, on the PATH, by a medium whose own Linux player cannot
# run (taken off the tree); lumorun-x11 is started as the medium's own, with no lumorun on the
# PATH.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BUILD=$(cd "$(dirname "$E2E_PLAYER")/.." && pwd)
TOOL=${E2E_TOOL:-$BUILD/tools/lumotool}
WORK="$E2E_SCRATCH/packed"
TREE="$WORK/tree"
mkdir -p "$WORK"

if ! command -v xorriso >/dev/null; then
    fail "xorriso reads the image back" "xorriso is not installed"
    exit 0
fi
pack_demo() {
    "$TOOL" pack "$BUILD/demo-medium" -o "$WORK/demo.iso" --label "Lumora Demo" >>"$E2E_LOGS/pack.log" 2>&1
}
extract_image() {
    xorriso -osirrox on -indev "$WORK/demo.iso" -extract / "$TREE" >>"$E2E_LOGS/pack.log" 2>&1
}
check "the demo medium packs into an image" pack_demo
check "xorriso extracts the image" extract_image
check "the autostart file kept its run bit" test -x "$TREE/.autorun"

"$TOOL" render "$TREE/lumorun/lumorun.ini" -o "$WORK/render.png" --screen "${SCREEN_W}x${SCREEN_H}" \
    >/dev/null 2>&1
read -r BX BY BW BH < <("$TOOL" dump "$TREE/lumorun/lumorun.ini" 2>/dev/null | python3 -c '
import json, sys
player = json.load(sys.stdin)["player"]
b, t = player["buttons"][0], player["twipp"]
print(b["left"] // t, b["top"] // t, b["width"] // t, b["height"] // t)')

shows_as_rendered() {
    snapshot "$X" "$Y" "$W" "$H" "$WORK/player.png"
    # The player gives the first button the focus, whose mark a rendering does not show.
    player_picture_agrees_outside "$BX" "$BY" "$BW" "$BH" "$WORK/player.png" "$WORK/render.png"
}

# The player the autostart file is to start, and the PATH it finds there.
if [[ $E2E_PLAYER_KIND == qt ]]; then
    rm -f "$TREE/lumorun/lumorun-x11"
    STARTED=$E2E_PLAYER START_PATH="$(dirname "$E2E_PLAYER"):$PATH"
else
    cp "$E2E_PLAYER" "$TREE/lumorun/lumorun-x11"
    STARTED="$TREE/lumorun/lumorun-x11" START_PATH=/usr/local/bin:/usr/bin:/bin
fi
runs_the_player() {
    [[ "$(readlink "/proc/$PLAYER_PID/exe")" == "$(readlink -f "$STARTED")" ]]
}

xdotool mousemove 0 0
PATH="$START_PATH" "$TREE/.autorun" >>"$E2E_LOGS/player.log" 2>&1 &
PLAYER_PID=$!
if PLAYER=$(find_window '^Lumora Demo$'); then
    pass "the autostart file starts the player on the extracted medium"
    check "the player that runs is the one the medium is to start" runs_the_player
    read -r X Y W H < <(window_geometry "$PLAYER")
    check "the player shows the menu as lumotool renders it" wait_until 50 shows_as_rendered
else
    fail "the autostart file starts the player on the extracted medium"
fi
stop_player

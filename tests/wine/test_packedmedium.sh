#!/usr/bin/env bash
# The demo medium packed into an image by lumotool and extracted by xorriso, then as drive D:
# under Wine: lumorun.exe, where autorun.inf names it, shows the first menu, whose background
# agrees with lumotool's picture of the extracted menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BUILD=$(cd "$(dirname "$WINE_LUMOTOOL")/.." && pwd)
WORK="$E2E_SCRATCH/packed"
TREE="$WORK/tree"
mkdir -p "$WORK"
# The demo's background: 640 x 480; above its buttons and below them, and left of the control,
# nothing but the bitmap shows.
DEMO_W=640 DEMO_H=480

if ! command -v xorriso >/dev/null || [[ ! -f "$BUILD/demo-medium/lumorun/lumorun.exe" ]]; then
    fail "the demo medium packs for Windows" "needs xorriso and a demo medium with lumorun.exe"
    exit 0
fi
pack_demo() {
    "$WINE_LUMOTOOL" pack "$BUILD/demo-medium" -o "$WORK/demo.iso" >>"$E2E_LOGS/pack.log" 2>&1
}
extract_image() {
    xorriso -osirrox on -indev "$WORK/demo.iso" -extract / "$TREE" >>"$E2E_LOGS/pack.log" 2>&1
}
check "the demo medium packs into an image" pack_demo
check "xorriso extracts the image" extract_image
expect_eq "autorun.inf names the Windows player" "$(tr -d '\r' <"$TREE/autorun.inf" | grep -i '^open=')" \
    'open=lumorun\lumorun.exe'

strips_agree() {
    local name
    snapshot "$X" "$Y" "$DEMO_W" "$DEMO_H" "$WORK/wine.png"
    for name in wine linux; do
        convert "$WORK/$name.png" -crop 590x120+0+0 +repage "$WORK/$name-top.png"
        convert "$WORK/$name.png" -crop 640x75+0+405 +repage "$WORK/$name-bottom.png"
    done
    pictures_equal "$WORK/wine-top.png" "$WORK/linux-top.png" &&
        pictures_equal "$WORK/wine-bottom.png" "$WORK/linux-bottom.png"
}

QT_QPA_PLATFORM=offscreen "$WINE_LUMOTOOL" render "$TREE/lumorun/lumorun.ini" -o "$WORK/linux.png" >/dev/null 2>&1
# The extracted tree is the disc in drive D: for this test; the fixture medium comes back after.
ln -sfn "$TREE" "$WINEPREFIX/dosdevices/d:"
: >"$E2E_LOGS/player.log"
(cd "$E2E_SCRATCH" && exec wine 'D:\lumorun\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
PLAYER_PID=$!
if WID=$(find_window '^Lumora Demo$'); then
    pass "lumorun.exe shows the first menu of the extracted medium"
    read -r X Y W H < <(window_geometry "$WID")
    expect_eq "its window is the background's size" "$W $H" "$DEMO_W $DEMO_H"
    check "its background agrees with lumotool's picture" wait_until 50 strips_agree
else
    fail "lumorun.exe shows the first menu of the extracted medium"
fi
end_player
ln -sfn "$E2E_MEDIUM" "$WINEPREFIX/dosdevices/d:"

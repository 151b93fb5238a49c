#!/usr/bin/env bash
# lumorun.exe on screens scaled to 100, 125, 150 and 200 % (LogPixels 96, 120, 144 and 192, a fresh
# prefix each): the window is the menu's design times dpi / 96, every button and the text area
# stand where the design puts them scaled, and the picture, scaled back to the design's size,
# shows what the 96-dpi one shows: the same background, the same lines of text with the same words.
# At 150 % the demo medium's menu is a 960 x 720 window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/scaling"
mkdir -p "$WORK"
DEMO_MEDIUM="$(dirname "$WINE_LUMOTOOL")/../demo-medium"
PLAYER_EXE="$E2E_PROGRAM_DIR/lumorun.exe"
# Capitals only: no descenders, so each line of text is a band of rows of its own.
WRAPPED_TEXT="THE MENU WRAPS THIS TEXT AT THE SAME WORDS ON EVERY SCREEN AND AT EVERY SCALE OF IT"
# Where the scaled-back picture and the 96-dpi one may differ: smoothing moves the edges of the
# buttons, the control and the glyphs by a fraction of a pixel.
PICTURE_FUZZ=35%
PICTURE_TOLERANCE=0.04
LINE_SLACK=3 # pixels of the design by which a line's ends may move
MINEXIT_W=32

# A design pixel's edge on a screen of that dpi, rounded halves up, as the player rounds it.
scaled() {
    echo $(((2 * $1 * $2 + 96) / 192))
}

# A fresh prefix whose screen has that dpi, the fixture medium as D:, its own server.
scaled_prefix() {
    local dpi=$1 medium=$2
    export WINEPREFIX="$WORK/prefix-$dpi"
    rm -rf "$WINEPREFIX"
    wineboot -i >>"$E2E_LOGS/wineboot.log" 2>&1 || return 1
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >>"$E2E_LOGS/wineboot.log" 2>&1 || return 1
    wineserver -w
    wineserver -p
    ln -sfn "$medium" "$WINEPREFIX/dosdevices/d:"
}

leave_prefix() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

child_windows() {
    (cd "$E2E_SCRATCH" && wine 'D:\menu\tools\childwindows.exe' 2>/dev/null) | tr -d '\r'
}

# A menu on a background with a sharp twin of twice its size that shows a mark of its own in the
# free lower left corner, where the background has none.
SHARP_MARK_X=40 SHARP_MARK_Y=270 SHARP_MARK_COLOUR="20,200,60"
write_sharp_menu() {
    cp "$E2E_PROGRAM_DIR/back.bmp" "$E2E_PROGRAM_DIR/sharp.bmp"
    convert "$E2E_PROGRAM_DIR/back.bmp" -filter point -resize 200% -fill "rgb($SHARP_MARK_COLOUR)" \
        -draw "rectangle 40,500 159,579" -type TrueColor "BMP3:$E2E_PROGRAM_DIR/sharp@2x.bmp"
    sed -e "s/^Wine Main\r$/Wine Sharp\r/" -e "s/^back.bmp\r$/sharp.bmp\r/" \
        "$E2E_PROGRAM_DIR/lumorun.ini" >"$E2E_PROGRAM_DIR/lumo_sharp.ini"
}

# From 150 % on the player draws the twin; below, the background stretched.
sharp_twin_at_scale() {
    local dpi=$1 px py colour=$MAIN_COLOUR shown="stretches the background"
    if ((dpi >= 144)); then
        colour=$SHARP_MARK_COLOUR shown="draws the sharp twin"
    fi
    if ! MENU_TITLE='^Wine Sharp$' start_menu lumo_sharp.ini; then
        fail "at $dpi dpi the menu on a background with a twin appears"
        return
    fi
    px=$(scaled $SHARP_MARK_X "$dpi") py=$(scaled $SHARP_MARK_Y "$dpi")
    check "at $dpi dpi the player $shown" wait_until 50 pixel_is $((X + px)) $((Y + py)) "$colour"
    end_player
}

# The menu of the fixture with a text that wraps: the text area breaks it into a few lines.
write_wrapping_menu() {
    sed -e "s/^Wine Main\r$/Wine Scaled\r/" -e "s/^Default text\r$/$WRAPPED_TEXT\r/" \
        "$E2E_PROGRAM_DIR/lumorun.ini" >"$E2E_PROGRAM_DIR/lumo_scaled.ini"
}

text_lines_of() {
    local picture=$1 dpi=$2
    local left top width height
    left=$(scaled $TEXT_X1 "$dpi") top=$(scaled $TEXT_Y1 "$dpi")
    width=$(($(scaled $TEXT_X2 "$dpi") - left)) height=$(($(scaled $TEXT_Y2 "$dpi") - top))
    convert "$picture" -crop "${width}x${height}+${left}+${top}" +repage -colorspace gray \
        -threshold 75% -compress none pgm:- | /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/textlines.py"
}

# Line for line: the same number of lines, each at the same place within the slack, in pixels
# of the design.
same_lines() {
    local design=$1 scaled_lines=$2 dpi=$3
    awk -v dpi="$dpi" -v slack="$LINE_SLACK" '
        NR == FNR { top[NR] = $1; bottom[NR] = $2; left[NR] = $3; right[NR] = $4; n = NR; next }
        {
            m = FNR; s = dpi / 96
            for (i = 1; i <= 4; ++i) { v[i] = $i / s }
            if (m > n || v[1] - top[m] > slack || top[m] - v[1] > slack || v[3] - left[m] > slack ||
                left[m] - v[3] > slack || v[4] - right[m] > slack || right[m] - v[4] > slack) bad = 1
        }
        END { exit (bad || m != n || n < 2) ? 1 : 0 }' "$design" "$scaled_lines"
}

# The size exactly, the place within a pixel: the middle of an odd difference lies between two.
centred_to_a_pixel() {
    local x y w h cx cy
    read -r x y w h <<<"$1"
    read -r cx cy _ _ < <(centred_geometry "$2" "$3")
    [[ "$w $h" == "$2 $3" ]] && ((x - cx <= 1 && cx - x <= 1 && y - cy <= 1 && cy - y <= 1)) ||
        { echo "   got $1, expected $2 x $3 centred" >&2; return 1; }
}

share_of_differing_pixels() {
    local differing
    differing=$(compare -metric AE -fuzz "$PICTURE_FUZZ" "$1" "$2" null: 2>&1 || true)
    awk -v d="$differing" -v n=$((MAIN_W * MAIN_H)) 'BEGIN { printf "%.4f", d / n }'
}

buttons_stand_scaled() {
    local dpi=$1 i top expected=() line
    child_windows >"$WORK/children-$dpi.txt"
    local captions=("&Document" "&Program" "&Missing" "&Guide" "&Sub-menu" "E&xit")
    for i in "${!captions[@]}"; do
        top=$((BUTTON_TOP + i * (BUTTON_H + BUTTON_GAP)))
        line="Button|${captions[$i]}|visible|$(scaled $BUTTON_LEFT "$dpi"),$(scaled $top "$dpi"),"
        line+="$(($(scaled $((BUTTON_LEFT + BUTTON_W)) "$dpi") - $(scaled $BUTTON_LEFT "$dpi"))),"
        line+="$(($(scaled $((top + BUTTON_H)) "$dpi") - $(scaled $top "$dpi")))"
        grep -qxF "$line" "$WORK/children-$dpi.txt" || { echo "   no $line" >&2; return 1; }
    done
    local half_w=$(($(scaled $((MINEXIT_X + MINEXIT_W / 2 + 1)) "$dpi") - $(scaled $MINEXIT_X "$dpi")))
    grep -qxF "Button|Minimise|visible|$(scaled $MINEXIT_X "$dpi"),$(scaled $MINEXIT_Y "$dpi"),$half_w,$(($(scaled $((MINEXIT_Y + 14)) "$dpi") - $(scaled $MINEXIT_Y "$dpi")))" \
        "$WORK/children-$dpi.txt"
}

# The white text lies inside the text area's scaled rectangle and nowhere else of the window (the
# buttons and the control, white-edged by the system, aside).
text_stands_in_its_area() {
    local picture=$1 dpi=$2 box
    box=$(convert "$picture" -fill black \
        -draw "rectangle 0,0 $(scaled $((BUTTON_LEFT + BUTTON_W + 2)) "$dpi"),$(scaled $MAIN_H "$dpi")" \
        -draw "rectangle $(scaled $MINEXIT_X "$dpi"),0 $(scaled $MAIN_W "$dpi"),$(scaled $((MINEXIT_Y + 16)) "$dpi")" \
        -fuzz 20% +opaque white -format '%@' info: 2>/dev/null)
    local w h x y
    IFS='x+' read -r w h x y <<<"$box"
    ((x >= $(scaled $TEXT_X1 "$dpi") && y >= $(scaled $TEXT_Y1 "$dpi") &&
        x + w <= $(scaled $TEXT_X2 "$dpi") && y + h <= $(scaled $TEXT_Y2 "$dpi") &&
        x <= $(scaled $((TEXT_X1 + 3)) "$dpi") && y <= $(scaled $((TEXT_Y1 + 6)) "$dpi")))
}

look_at_scale() {
    local dpi=$1 w h
    w=$(scaled $MAIN_W "$dpi") h=$(scaled $MAIN_H "$dpi")
    scaled_prefix "$dpi" "$E2E_MEDIUM" || { fail "a prefix at $dpi dpi is made"; return; }
    if ! MENU_TITLE='^Wine Scaled$' start_menu lumo_scaled.ini; then
        fail "at $dpi dpi the menu window appears"
        leave_prefix
        return
    fi
    check "at $dpi dpi the window is the design times $dpi / 96, centred" \
        centred_to_a_pixel "$(window_geometry "$WID")" "$w" "$h"
    check "at $dpi dpi each button and the control's halves stand at their design places scaled" \
        buttons_stand_scaled "$dpi"
    point_at $((X + w - 5)) $((Y + h - 5))
    wait_until_still "$X" "$Y" "$w" "$h" || true
    snapshot "$X" "$Y" "$w" "$h" "$WORK/shown-$dpi.png"
    check "at $dpi dpi the text stands in the text area's scaled rectangle" \
        text_stands_in_its_area "$WORK/shown-$dpi.png" "$dpi"
    convert "$WORK/shown-$dpi.png" -resize "${MAIN_W}x${MAIN_H}!" "$WORK/back-$dpi.png"
    text_lines_of "$WORK/shown-$dpi.png" "$dpi" >"$WORK/lines-$dpi.txt"
    if ((dpi != 96)); then
        local share
        share=$(share_of_differing_pixels "$WORK/back-$dpi.png" "$WORK/shown-96.png")
        echo "   $dpi dpi scaled back: $share of the pixels differ by more than $PICTURE_FUZZ"
        if at_least "$PICTURE_TOLERANCE" "$share"; then
            pass "at $dpi dpi the picture scaled back is the 96-dpi picture within the tolerance"
        else
            fail "at $dpi dpi the picture scaled back is the 96-dpi picture within the tolerance" "$share differ"
        fi
        check "at $dpi dpi the text has the lines of 96 dpi, word for word" \
            same_lines "$WORK/lines-96.txt" "$WORK/lines-$dpi.txt" "$dpi"
    fi
    end_player
    sharp_twin_at_scale "$dpi"
    leave_prefix
}

# The demo medium, with this build's player, at 150 %: 960 x 720 on the 1024 x 768 screen.
demo_at_150_per_cent() {
    if [[ ! -f "$DEMO_MEDIUM/lumorun/lumorun.ini" ]]; then
        fail "the demo medium is there" "no $DEMO_MEDIUM"
        return
    fi
    local demo="$WORK/demo"
    rm -rf "$demo"
    cp -r "$DEMO_MEDIUM" "$demo"
    cp "$PLAYER_EXE" "$demo/lumorun/lumorun.exe"
    scaled_prefix 144 "$demo" || { fail "a prefix at 144 dpi is made"; return; }
    local title
    title=$(sed -n 2p "$demo/lumorun/lumorun.ini" | tr -d '\r')
    : >"$E2E_LOGS/player.log"
    (cd "$E2E_SCRATCH" && WINEDEBUG=-all exec wine 'D:\lumorun\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
    local wid
    if wid=$(find_window "^$title\$"); then
        expect_eq "at 150 % the demo menu is a 960 x 720 window, centred" "$(window_geometry "$wid")" \
            "$(centred_geometry 960 720)"
    else
        fail "at 150 % the demo menu appears"
    fi
    end_player
    leave_prefix
}

write_wrapping_menu
write_sharp_menu
for dpi in 96 120 144 192; do
    look_at_scale "$dpi"
done
demo_at_150_per_cent

#!/usr/bin/env bash
# The player on screens scaled to 125, 150 and 200 % (start_player_scaled): its window is the menu's
# design times the scale, pixel for pixel the picture `lumotool render --scale` draws of it, and
# its text, scaled back, has the lines of the unscaled menu.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BUILD=$(cd "$(dirname "$E2E_PLAYER")/.." && pwd)
TOOL=${E2E_TOOL:-$BUILD/tools/lumotool}
WORK="$E2E_SCRATCH/scaling"
mkdir -p "$WORK"
MENU="$E2E_PROGRAM_DIR/lumo_scaled.ini"
# Capitals only: no descenders, so each line of text is a band of rows of its own.
WRAPPED_TEXT="THE MENU WRAPS THIS TEXT AT THE SAME WORDS ON EVERY SCREEN AND AT EVERY SCALE OF IT"
LINE_SLACK=2 # pixels of the design by which a line's ends may move

# A menu on a background with a sharp twin of twice its size that shows a mark of its own in the
# free lower left corner, where the background has none.
SHARP_MARK_X=40 SHARP_MARK_Y=270 SHARP_MARK_COLOUR="20,200,60"
write_sharp_menu() {
    cp "$E2E_PROGRAM_DIR/back.bmp" "$E2E_PROGRAM_DIR/sharp.bmp"
    convert "$E2E_PROGRAM_DIR/back.bmp" -filter point -resize 200% -fill "rgb($SHARP_MARK_COLOUR)" \
        -draw "rectangle 40,500 159,579" -type TrueColor "BMP3:$E2E_PROGRAM_DIR/sharp@2x.bmp"
    sed -e "2s/.*/E2E Sharp\r/" -e "3s/.*/sharp.bmp\r/" "$E2E_PROGRAM_DIR/lumorun.ini" \
        >"$E2E_PROGRAM_DIR/lumo_sharp.ini"
}

# From 1.5 on the player draws the twin, as lumotool renders it; below, the background stretched.
sharp_twin_at_scale() {
    local scale=$1 wid expected
    "$TOOL" render "$E2E_PROGRAM_DIR/lumo_sharp.ini" -o "$WORK/sharp-render-$scale.png" --scale "$scale" \
        >/dev/null 2>&1
    : >"$E2E_LOGS/player.log"
    start_player_scaled "$scale" lumo_sharp.ini
    if ! wid=$(find_window '^E2E Sharp$'); then
        fail "at $scale the menu on a background with a twin appears"
        stop_player
        return
    fi
    read -r X Y _ _ < <(window_geometry "$wid")
    local px py
    px=$(scaled $SHARP_MARK_X "$scale") py=$(scaled $SHARP_MARK_Y "$scale")
    if awk -v s="$scale" 'BEGIN { exit !(s >= 1.5) }'; then
        check "at $scale the player draws the sharp twin" wait_until 50 pixel_is $((X + px)) $((Y + py)) "$SHARP_MARK_COLOUR"
    else
        check "at $scale the player stretches the background, not the twin" \
            wait_until 50 pixel_is $((X + px)) $((Y + py)) "$MAIN_COLOUR"
    fi
    expected=$(convert "$WORK/sharp-render-$scale.png" -format "%[pixel:p{$px,$py}]" info: 2>/dev/null)
    check "at $scale lumotool renders the same background as the player" \
        pixel_is $((X + px)) $((Y + py)) "$(tr -dc '0-9,' <<<"$expected")"
    stop_player
}

# The fixture's main menu with a text that wraps, white.
write_wrapping_menu() {
    sed -e "2s/.*/E2E Scaled\r/" -e "13s/.*/$WRAPPED_TEXT\r/" -e "18,20s/.*/255\r/" \
        "$E2E_PROGRAM_DIR/lumorun.ini" >"$MENU"
}

scaled() {
    awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", int(v * s + 0.5) }'
}

text_lines_of() {
    local picture=$1 scale=$2 left top width height
    left=$(scaled $TEXT_X1 "$scale") top=$(scaled $TEXT_Y1 "$scale")
    width=$(($(scaled $TEXT_X2 "$scale") - left)) height=$(($(scaled $TEXT_Y2 "$scale") - top))
    convert "$picture" -crop "${width}x${height}+${left}+${top}" +repage -colorspace gray \
        -threshold 75% -compress none pgm:- | /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/textlines.py"
}

same_lines() {
    awk -v s="$3" -v slack="$LINE_SLACK" '
        NR == FNR { for (i = 1; i <= 4; ++i) at[NR, i] = $i; n = NR; next }
        { m = FNR; for (i = 1; i <= 4; ++i) { d = $i / s - at[m, i]; if (m > n || d > slack || -d > slack) bad = 1 } }
        END { exit (bad || m != n || n < 2) ? 1 : 0 }' "$1" "$2"
}

centred_to_a_pixel() {
    local x y w h cx cy
    read -r x y w h <<<"$1"
    read -r cx cy _ _ < <(centred_geometry "$2" "$3")
    [[ "$w $h" == "$2 $3" ]] && ((x - cx <= 1 && cx - x <= 1 && y - cy <= 1 && cy - y <= 1)) ||
        { echo "   got $1, expected $2 x $3 centred" >&2; return 1; }
}

look_at_scale() {
    local scale=$1 w h wid
    w=$(scaled $MAIN_W "$scale") h=$(scaled $MAIN_H "$scale")
    "$TOOL" render "$MENU" -o "$WORK/render-$scale.png" --scale "$scale" >/dev/null 2>&1
    xdotool mousemove 0 0
    : >"$E2E_LOGS/player.log"
    start_player_scaled "$scale" lumo_scaled.ini
    if ! wid=$(find_window '^E2E Scaled$'); then
        fail "at $scale the menu window appears"
        stop_player
        return
    fi
    read -r X Y _ _ < <(window_geometry "$wid")
    check "at $scale the window is the design times $scale, centred" \
        centred_to_a_pixel "$(window_geometry "$wid")" "$w" "$h"
    wait_until_still "$X" "$Y" "$w" "$h" || true # the entry animation has ended
    snapshot "$X" "$Y" "$w" "$h" "$WORK/player-$scale.png"
    # The player gives the first button the focus, whose mark a rendering does not show.
    local bx by bw bh
    bx=$(scaled $BUTTON_LEFT "$scale") by=$(scaled $BUTTON_TOP "$scale")
    bw=$(($(scaled $((BUTTON_LEFT + BUTTON_W)) "$scale") - bx)) bh=$(($(scaled $((BUTTON_TOP + BUTTON_H)) "$scale") - by))
    check "at $scale the player shows the menu as lumotool renders it at that scale" \
        player_picture_agrees_outside "$bx" "$by" "$bw" "$bh" "$WORK/player-$scale.png" "$WORK/render-$scale.png"
    text_lines_of "$WORK/player-$scale.png" "$scale" >"$WORK/lines-$scale.txt"
    if [[ "$scale" != 1 ]]; then
        check "at $scale the text has the lines of the unscaled menu, word for word" \
            same_lines "$WORK/lines-1.txt" "$WORK/lines-$scale.txt" "$scale"
        # The pointer meets the buttons where the screen shows them: the Exit button's middle lies
        # where, unscaled, no button is.
        local cx cy
        read -r cx cy < <(button_centre $BUTTON_EXIT)
        xdotool mousemove $((X + $(scaled "$cx" "$scale"))) $((Y + $(scaled "$cy" "$scale"))) click 1
        check "at $scale a click on the Exit button where it is shown ends the player" wait_until 100 player_gone
    fi
    stop_player
}

write_wrapping_menu
write_sharp_menu
for scale in 1 1.25 1.5 2; do
    look_at_scale "$scale"
    sharp_twin_at_scale "$scale"
done
end_scaled_screen

#!/usr/bin/env bash
# lumorun.exe's window under Wine: its place, size and stacking, its picture beside the Linux
# renderer's, descriptions on hover and their return, and the keys that press a button.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/window"
mkdir -p "$WORK"

# Where the Wine window and lumotool's picture must agree: the background outside the buttons and
# the control is the same bitmap, so every pixel there is equal; the text is drawn by two font
# engines from the same font file, so its pixels may differ by anti-aliasing. A text area picture
# counts as the same when at most TEXT_TOLERANCE of its pixels differ by more than TEXT_FUZZ.
TEXT_FUZZ=35%
TEXT_TOLERANCE=0.03

# Blacks out the buttons' column and the control: the buttons and the control's colours are the
# system's on each side.
mask_system_parts() {
    convert "$1" -fill black \
        -draw "rectangle $((BUTTON_LEFT - 2)),$((BUTTON_TOP - 2)) $((BUTTON_LEFT + BUTTON_W + 1)),299" \
        -draw "rectangle $MINEXIT_X,$MINEXIT_Y $((MINEXIT_X + 31)),$((MINEXIT_Y + 14))" \
        -draw "rectangle $TEXT_X1,$TEXT_Y1 $((TEXT_X2 - 1)),$((TEXT_Y2 - 1))" "$2"
}

text_area_of() {
    convert "$1" -crop "$((TEXT_X2 - TEXT_X1))x$((TEXT_Y2 - TEXT_Y1))+$TEXT_X1+$TEXT_Y1" +repage "$2"
}

share_of_differing_text_pixels() {
    local differing
    differing=$(compare -metric AE -fuzz "$TEXT_FUZZ" "$1" "$2" null: 2>&1 || true)
    awk -v d="$differing" -v n=$(((TEXT_X2 - TEXT_X1) * (TEXT_Y2 - TEXT_Y1))) 'BEGIN { printf "%.4f", d / n }'
}

picture_agrees_with_the_linux_renderer() {
    if [[ ! -x "$WINE_LUMOTOOL" ]]; then
        fail "lumotool renders the same menu" "no lumotool at $WINE_LUMOTOOL"
        return
    fi
    snapshot "$X" "$Y" "$MAIN_W" "$MAIN_H" "$WORK/wine.png"
    QT_QPA_PLATFORM=offscreen "$WINE_LUMOTOOL" render "$E2E_PROGRAM_DIR/lumorun.ini" -o "$WORK/linux.png"
    convert "$WORK/wine.png" "$WORK/linux.png" +append "$WORK/side-by-side.png"
    mask_system_parts "$WORK/wine.png" "$WORK/wine-background.png"
    mask_system_parts "$WORK/linux.png" "$WORK/linux-background.png"
    check "the background agrees with lumotool's picture pixel for pixel" \
        pictures_equal "$WORK/wine-background.png" "$WORK/linux-background.png"
    text_area_of "$WORK/wine.png" "$WORK/wine-text.png"
    text_area_of "$WORK/linux.png" "$WORK/linux-text.png"
    local share
    share=$(share_of_differing_text_pixels "$WORK/wine-text.png" "$WORK/linux-text.png")
    echo "   text area: $share of its pixels differ by more than $TEXT_FUZZ"
    if at_least "$TEXT_TOLERANCE" "$share"; then
        pass "the text area agrees with lumotool's picture within the tolerance"
    else
        fail "the text area agrees with lumotool's picture within the tolerance" "$share differ"
    fi
    convert -size "$((TEXT_X2 - TEXT_X1))x$((TEXT_Y2 - TEXT_Y1))" "xc:rgb($MAIN_COLOUR)" "$WORK/no-text.png"
    check "the text area shows the default text" pictures_differ "$WORK/wine-text.png" "$WORK/no-text.png"
}

text_area_equals() {
    text_area_snapshot now
    pictures_equal "$WORK/now.png" "$WORK/$1.png"
}

hover_shows_description_then_default() {
    point_at $((X + 100)) $((Y + 270))
    wait_until_still $((X + TEXT_X1)) $((Y + TEXT_Y1)) $((TEXT_X2 - TEXT_X1)) $((TEXT_Y2 - TEXT_Y1)) || true
    text_area_snapshot default
    point_at_button $BUTTON_DOCUMENT
    check "hovering a described button shows its description" wait_until 100 text_area_differs_from default
    text_area_snapshot described
    xdotool mousemove $((X + 100)) $((Y + 270))
    sleep 0.1
    check "the description stays for a moment after leaving" text_area_equals described
    check "the default text returns after leaving" wait_until 100 text_area_equals default
}

keys_press_buttons() {
    local before
    # The focus is on the first button after start-up; Tab moves it to the program button.
    xdotool mousemove $((X + 100)) $((Y + 270))
    local rows=("Return|Enter presses the focused button" "space|Space presses the focused button")
    local row key name
    for row in "${rows[@]}"; do
        IFS='|' read -r key name <<<"$row"
        activate_window "$WID" || true
        before=$(recorded_lines)
        xdotool key Tab "$key"
        check "$name" wait_until 200 more_recorded_than "$before"
        wait_until 100 window_is_active "$WID" || true # the menu takes the focus back
        xdotool key shift+Tab
    done
    before=$(recorded_lines)
    activate_window "$WID" || true
    xdotool key alt+p
    check "Alt + the underlined letter presses its button" wait_until 200 more_recorded_than "$before"
}

button_face_at() {
    pixel_is_not "$1" "$2" "$MAIN_COLOUR"
}

# The buttons glide in by the clock, the last one first, and all are in place a second later. (Whether
# the first is still on its way then depends on how fast the screen can be read: not tested here.)
entry_animation_brings_the_buttons_in() {
    local bx by lx ly
    read -r bx by < <(button_centre 0)
    read -r lx ly < <(button_centre $BUTTON_EXIT)
    : >"$E2E_LOGS/player.log"
    start_player lumo_glide.ini
    local wid
    wid=$(find_window '^Wine Glide$') || { fail "the gliding menu appears"; return; }
    read -r X Y _ _ < <(window_geometry "$wid")
    check "the last button arrives first" wait_until 30 button_face_at $((X + lx)) $((Y + ly))
    check "all buttons come to rest in their places" wait_until 60 button_face_at $((X + bx)) $((Y + by))
    end_player
}

if ! start_menu; then
    fail "the menu window appears"
    exit 0
fi
pass "the menu window appears"
expect_eq "the window is centred, the size of its bitmap" "$(window_geometry "$WID")" \
    "$(centred_geometry $MAIN_W $MAIN_H)"
check "the window stays on top" window_is_above "$WID"
picture_agrees_with_the_linux_renderer
hover_shows_description_then_default
keys_press_buttons
end_player
entry_animation_brings_the_buttons_in

#!/usr/bin/env bash
# lumorun.exe on damaged and hostile media: the same messages as the Linux player, no crash,
# nothing started that should not be, and sounds that cannot hold the window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/badinput"
mkdir -p "$WORK"
MENU="$E2E_PROGRAM_DIR"

# A menu file with the main menu's settings: write_menu FILE BITMAP [LINE...] (button lines).
write_menu() {
    local file=$1 bitmap=$2
    shift 2
    {
        printf '%s\r\n' "Lumora Programmer Menu Definition File. Version: 4.0.0" "Wine Bad" "$bitmap" \
            0 6 "${BUTTON_WIDE:-120}" "${BUTTON_HIGH:-24}" "${BUTTON_TOP_LINE:-40}" 20 0 360 8 "Default text" \
            "${FONT_SIZE:-10}" False False False 255 255 255 180 40 380 140 0
        [[ $# -gt 0 ]] && printf '%s\r\n' "$@"
        printf '\r\n\r\n\r\n'
    } >"$MENU/$file"
}

make_bad_media() {
    head -c 3000 /dev/urandom >"$MENU/lumo_garbage.ini"
    head -c 64000000 /dev/zero | tr '\0' 'x' >"$MENU/lumo_huge.ini"
    local many=() i
    for ((i = 0; i < 21; i++)); do many+=("B$i" "" 0 "" ""); done
    write_menu lumo_21.ini back.bmp "${many[@]}"
    write_menu lumo_nobitmap.ini gone.bmp
    cp "$MENU/lumorun.ini" "$MENU/notabitmap.bmp"
    write_menu lumo_badbitmap.ini notabitmap.bmp
    BUTTON_TOP_LINE=1e300 FONT_SIZE=1e9 write_menu lumo_numbers.ini back.bmp \
        "$(head -c 100000 /dev/zero | tr '\0' 'c')" '' 0 '' ''
    write_menu lumo_metachars.ini back.bmp \
        "&Program" '%tools\recorder.exe' 0 'a&b|c>d "e f" %PATH% ^x' '' \
        "&Chained" '\docs\note.txt & tools\recorder.exe --evil' 0 '' ''
    BUTTON_WIDE=32767 BUTTON_HIGH=32767 write_menu lumo_hugebuttons.ini back.bmp \
        "&Huge" '' 0 '' 'Huge button description'
    make_damaged_bitmaps
    write_menu lumo_long.ini back.bmp \
        "&Thousand" "\\docs\\$(printf 'a%.0s' {1..990}).txt" 0 '' '' \
        "T&wo thousand" "\\docs\\$(printf 'b%.0s' {1..1990}).txt" 0 '' '' \
        "&Parameters" '%tools\recorder.exe' 0 "$(head -c 40000 /dev/zero | tr '\0' 'p')" ''
}

# Writes the 32-bit little-endian VALUE at OFFSET of FILE.
patch_le32() {
    local file=$1 offset=$2 value=$3
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((value & 255)) $((value >> 8 & 255)) \
        $((value >> 16 & 255)) $((value >> 24 & 255)))" | dd of="$file" bs=1 seek="$offset" conv=notrunc 2>/dev/null
}

# Bitmaps cut where a copy breaks off: in the headers, in the colour table, in the pixels (the
# 1,000 bytes of a 360,054-byte picture that once crashed the player), and an RLE stream whose
# codes run past its end though the header's compressed size matches what is left.
make_damaged_bitmaps() {
    local picture=(-size "${MAIN_W}x${MAIN_H}" "xc:rgb($MAIN_COLOUR)" -fill "rgb(200,60,40)"
        -draw 'rectangle 300,200 379,259' -type Palette -colors 16)
    convert "${picture[@]}" BMP3:"$WORK/palette.bmp"
    convert "${picture[@]}" -compress RLE BMP3:"$MENU/rle.bmp"
    head -c 30 "$MENU/back.bmp" >"$MENU/cuthead.bmp"
    head -c 58 "$WORK/palette.bmp" >"$MENU/cutpalette.bmp"
    head -c 1000 "$MENU/back.bmp" >"$MENU/cutpixels.bmp"
    local offset
    offset=$(od -An -tu4 -j10 -N4 "$MENU/rle.bmp" | tr -d ' ')
    head -c $((offset + 400)) "$MENU/rle.bmp" >"$MENU/rlepast.bmp"
    patch_le32 "$MENU/rlepast.bmp" 34 400
    local name
    for name in cuthead cutpalette cutpixels rlepast rle; do
        write_menu "lumo_$name.ini" "$name.bmp"
    done
    write_menu lumo_tocut.ini back.bmp "&Cut" lumo_cutsub.ini 0 '' ''
    write_menu lumo_cutsub.ini cutpixels.bmp "&Back" lumo_tocut.ini 0 '' ''
    sed -i 's/^Wine Bad\r$/Wine Cut\r/' "$MENU/lumo_cutsub.ini"
}

# The player still runs two seconds on: what a step that must end nothing can be waited for.
player_stays() {
    ! wait_until 20 player_gone
}

main_menu_starts_afresh() {
    start_menu && pass "$1: a fresh start shows the menu" || fail "$1: a fresh start shows the menu"
    end_player
}

# A damaged bitmap is one that cannot be decoded: at start-up the player says so and ends, and a
# start after it finds nothing left behind.
damaged_bitmaps_are_undecodable() {
    local rows=(
        'cuthead|a bitmap cut in its header'
        'cutpalette|a bitmap cut in its colour table'
        'cutpixels|a bitmap cut in its pixels'
        'rlepast|an RLE bitmap whose codes run past its end'
    )
    local row bitmap name
    for row in "${rows[@]}"; do
        IFS='|' read -r bitmap name <<<"$row"
        : >"$E2E_LOGS/player.log"
        start_player "lumo_$bitmap.ini"
        if wine_window Lumora >/dev/null; then
            expect_eq "$name gives the bitmap's message" "$(last_message_text)" \
                "Logo image: \\r\\nD:\\\\menu\\\\$bitmap.bmp\\r\\n is missing, background image cannot be set..."
            answer_message
        else
            fail "$name gives the bitmap's message" "no message box"
        fi
        check "$name ends the program" wait_until 100 player_gone
        end_player
        main_menu_starts_afresh "after $name"
    done
    MENU_TITLE="^Wine Bad$" start_menu lumo_rle.ini && pass "a sound RLE bitmap is shown" ||
        fail "a sound RLE bitmap is shown"
    end_player
}

# As a sub-menu's background, a damaged bitmap leaves the previous picture in place.
damaged_submenu_bitmap_keeps_the_picture() {
    MENU_TITLE="^Wine Bad$" start_menu lumo_tocut.ini || { fail "the menu before the damaged one appears"; return; }
    click_button 0
    check "a sub-menu with a damaged bitmap loads" wait_until 50 sh -c "xdotool search --onlyvisible --name '^Wine Cut\$'"
    check "the player goes on" player_stays
    expect_eq "with the previous picture's size" "$(window_geometry "$WID" | cut -d' ' -f3-4)" "$MAIN_W $MAIN_H"
    end_player
    main_menu_starts_afresh "after the damaged sub-menu"
}

# The whole text of the message box on the screen (Wine's trace cuts a long one short).
shown_message_text() {
    (cd "$E2E_SCRATCH" && wine 'D:\menu\tools\messagetext.exe' Lumora 2>/dev/null)
}

# Commands longer than the shell takes: refused as not found, with the command cut in the message.
long_commands_are_refused() {
    local rows=(
        "0|D:\\docs\\$(printf 'a%.0s' {1..251})...|a command of 1,000 characters"
        "1|D:\\docs\\$(printf 'b%.0s' {1..251})...|a command of 2,000 characters"
        '2|D:\menu\tools\recorder.exe|a program with parameters of 40,000 characters'
    )
    local row button shown name before
    for row in "${rows[@]}"; do
        IFS='|' read -r button shown name <<<"$row"
        MENU_TITLE="^Wine Bad$" start_menu lumo_long.ini || { fail "$name: the menu appears"; continue; }
        before=$(recorded_lines)
        click_button "$button"
        if wine_window Lumora >/dev/null; then
            expect_eq "$name is refused as not found" "$(shown_message_text)" \
                "$(printf 'Lumora cannot find the specified file:\r\n%s' "$shown")"
            answer_message
        else
            fail "$name is refused as not found" "no message box"
        fi
        check "$name: the player goes on" player_running
        check "$name: nothing was started" test "$(recorded_lines)" -eq "$before"
        end_player
        main_menu_starts_afresh "after $name"
    done
}

# menu argument|expected message ("" for none)|name
messages_and_endings() {
    local rows=(
        'lumo_absent.ini|That INI File does not exist...|a missing menu file'
        'lumo_garbage.ini|Incorrect INI Version. Exiting...|a file of random bytes'
        'lumo_huge.ini|Incorrect INI Version. Exiting...|a 64 MB file without a line end'
        'lumo_21.ini|No more than 20 buttons allowed. Please define fewer and restart|21 buttons'
        'lumo_nobitmap.ini|Logo image: \r\nD:\\menu\\gone.bmp\r\n is missing, background image cannot be set...|a missing bitmap'
        'lumo_badbitmap.ini|Logo image: \r\nD:\\menu\\notabitmap.bmp\r\n is missing, background image cannot be set...|a bitmap that does not decode'
        'E:lumorun.ini||a drive-relative name on the command line'
    )
    local row menu text name
    for row in "${rows[@]}"; do
        IFS='|' read -r menu text name <<<"$row"
        : >"$E2E_LOGS/player.log"
        start_player "$menu"
        if [[ -n "$text" ]]; then
            if wine_window Lumora >/dev/null; then
                expect_eq "$name gives its message" "$(last_message_text)" "$text"
                answer_message
            else
                fail "$name gives its message" "no message box"
            fi
        fi
        check "$name ends the program" wait_until 100 player_gone
        end_player
    done
}

root_directory_is_refused() {
    cp "$MENU/lumorun.exe" "$E2E_MEDIUM/lumorun.exe"
    : >"$E2E_LOGS/player.log"
    (cd "$E2E_SCRATCH" && WINEDEBUG=-all,trace+msgbox exec wine 'D:\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
    if wine_window 'Current Directory Sensed as: D:\\' >/dev/null; then
        expect_eq "the root of a drive is refused with its message" "$(last_message_text)" \
            'This Software is not designed to run from the Root Directory\rPlease place the program and its files in a subdirectory and try again'
        answer_message 'Current Directory Sensed as: D:\\'
    else
        fail "the root of a drive is refused with its message" "no message box"
    fi
    check "and the program ends" wait_until 50 player_gone
    end_player
    rm -f "$E2E_MEDIUM/lumorun.exe"
}

impossible_numbers_and_long_lines_load() {
    MENU_TITLE="^Wine Bad$" start_menu lumo_numbers.ini && pass "impossible numbers and a 100000-character line load" ||
        fail "impossible numbers and a 100000-character line load"
    end_player
}

no_menu_text_reaches_a_command_interpreter() {
    local before
    MENU_TITLE="^Wine Bad$" start_menu lumo_metachars.ini || { fail "the metacharacter menu appears"; return; }
    before=$(recorded_lines)
    click_button 0
    wait_until 200 more_recorded_than "$before" || true
    expect_eq "an argument with quotes and metacharacters reaches the program as written" \
        "$(tr -d '\r' <"$RECORD_LOG" | grep '^command: ' | tail -n 1)" \
        'command: "D:\menu\tools\recorder.exe" a&b|c>d "e f" %PATH% ^x'
    wait_until 100 window_is_active "$WID" || true # the menu takes the focus back
    click_button 1
    if wine_window Lumora >/dev/null; then
        expect_eq "a command with '&' is one file name, not found" "$(last_message_text)" \
            'Lumora cannot find the specified file:\r\nD:\\docs\\note.txt & tools\\recorder.exe --evil'
        answer_message
    else
        fail "a command with '&' is one file name, not found" "no message box"
    fi
    check "and nothing after the '&' was started" sh -c "! grep -q -- --evil '$RECORD_LOG'"
    end_player
}

cpu_ticks() {
    awk '{ print $14 + $15 }' /proc/"$PLAYER_PID"/stat 2>/dev/null || echo 0
}

# The system clips a child window to its parent: a button of 32767 x 32767 pixels costs what shows.
huge_buttons_cost_what_shows() {
    MENU_TITLE="^Wine Bad$" start_menu lumo_hugebuttons.ini || { fail "the huge button menu appears"; return; }
    local before i ticks
    before=$(cpu_ticks)
    for ((i = 0; i < 10; i++)); do
        xdotool mousemove $((X + 200 + i)) $((Y + 200)) # on the button
        sleep 0.1
        xdotool mousemove $((X + 8)) $((Y + 200)) # on the background left of it
        sleep 0.1
    done
    ticks=$(($(cpu_ticks) - before))
    echo "   ten hovers over a 32767-pixel button: $((ticks * 10)) ms of processor time"
    check "ten hovers over a 32767-pixel button cost less than a second of processor time" test "$ticks" -lt 100
    end_player
}

# over.wav of 2 GB (no real header) and exit.wav at 1 Hz: neither may hold the window.
hostile_sounds_cannot_hold_the_window() {
    local dir="$E2E_MEDIUM/hostile"
    mkdir -p "$dir"
    cp "$MENU/lumorun.exe" "$MENU/back.bmp" "$dir/"
    cp "$WINE_DATA/lumo_revert.ini" "$dir/lumorun.ini"
    truncate -s 2G "$dir/over.wav"
    sox -n -r 8000 -c 1 -b 8 "$WORK/tone.wav" synth 100s sine 300
    # A 44-byte header that claims 1 Hz for 100 samples.
    printf 'RIFF\x88\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x08\x00data\x64\x00\x00\x00' >"$dir/exit.wav"
    head -c 100 /dev/zero >>"$dir/exit.wav"
    : >"$E2E_LOGS/player.log"
    (cd "$E2E_SCRATCH" && exec wine 'D:\hostile\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
    WID=$(find_window '^Wine Revert$') || { fail "the hostile sound menu appears"; return; }
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
    snapshot $((X + TEXT_X1)) $((Y + TEXT_Y1)) 200 20 "$WORK/hostile-before.png"
    point_at_button 0
    check "a 2 GB over.wav does not delay the description" wait_until 5 sh -c \
        "import -window root -crop 200x20+$((X + TEXT_X1))+$((Y + TEXT_Y1)) +repage '$WORK/hostile-now.png' &&
         [ \"\$(compare -metric AE '$WORK/hostile-now.png' '$WORK/hostile-before.png' null: 2>&1)\" != 0 ]"
    local rss
    rss=$(awk '/VmHWM/ { print $2 }' /proc/"$PLAYER_PID"/status 2>/dev/null || echo 0)
    check "nor is it read into memory (peak ${rss} kB)" test "${rss:-0}" -lt 200000
    point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 6))
    xdotool click 1
    check "an exit.wav at 1 Hz does not hold the window: the program ends at once" wait_until 20 player_gone
    end_player
}

# A fault in any thread of the player (here one started from outside at address 0) ends the
# whole process, so its single-instance lock goes with it; a killed player leaves none behind.
a_crash_ends_the_whole_process() {
    start_menu || { fail "the menu appears before the fault"; return; }
    check "the fault is started in the player" \
        sh -c "cd '$E2E_SCRATCH' && wine 'D:\\menu\\tools\\faulter.exe' 'Wine Main' >>'$E2E_LOGS/faulter.log' 2>&1"
    check "a thread that faults ends the whole player" wait_until 100 player_gone
    check "and no crash dialog stays behind" sh -c "! xdotool search --onlyvisible --name 'Program Error' >/dev/null"
    end_player
    main_menu_starts_afresh "after a crash"
    start_menu || { fail "the menu appears before the kill"; return; }
    kill -KILL "$PLAYER_PID"
    end_player
    main_menu_starts_afresh "after a killed player"
}

make_bad_media
messages_and_endings
a_crash_ends_the_whole_process
damaged_bitmaps_are_undecodable
damaged_submenu_bitmap_keeps_the_picture
long_commands_are_refused
root_directory_is_refused
impossible_numbers_and_long_lines_load
no_menu_text_reaches_a_command_interpreter
huge_buttons_cost_what_shows
hostile_sounds_cannot_hold_the_window

#!/usr/bin/env bash
# lumorun.exe's button commands under Wine: a program with its argument and directory, a document
# through the association in the prefix's registry, a missing file, a document that no program
# opens (with and without a fallback menu), a sub-menu and back, the exit flag, the exit button
# and the exit half of the minimise/exit control with the exit sound.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$E2E_SCRATCH/commands"
mkdir -p "$WORK"

last_record() {
    tr -d '\r' <"$RECORD_LOG" | tail -n 2 | tr '\n' '|'
}

program_gets_argument_and_directory() {
    local before
    before=$(recorded_lines)
    click_button $BUTTON_PROGRAM
    wait_until 200 more_recorded_than "$before" || true
    expect_eq "a program on the medium gets its argument and its directory" "$(last_record)" \
        'command: "D:\menu\tools\recorder.exe" --drive D "two words"|directory: D:\menu\tools|'
    check "after the first shell command the window is no longer on top" wait_until 100 window_is_not_above "$WID"
}

document_opens_through_its_association() {
    local before
    before=$(recorded_lines)
    click_button $BUTTON_DOCUMENT
    wait_until 200 more_recorded_than "$before" || true
    expect_eq "a document opens in the program associated with its type" "$(last_record)" \
        'command: "D:\menu\tools\recorder.exe" --document "D:\docs\note.txt"|directory: D:\docs|'
}

# button|expected message text|name
messages_for_files_that_cannot_open() {
    local rows=(
        "$BUTTON_MISSING|Lumora cannot find the specified file:\\r\\nD:\\\\docs\\\\absent.txt|a missing file gives its message"
    )
    local row button text name
    for row in "${rows[@]}"; do
        IFS='|' read -r button text name <<<"$row"
        click_button "$button"
        if wine_window Lumora >/dev/null; then
            expect_eq "$name" "$(last_message_text)" "$text"
            answer_message
            check "the menu stays after the message" wait_until 30 player_running
        else
            fail "$name" "no message box"
        fi
    done
}

fallback_menu_for_a_type_without_program() {
    click_button $BUTTON_GUIDE
    check "a document no program opens loads the menu named after its type" window_shows "Wine Fallback"
    point_at $((X + 100)) $((Y + 150))
    xdotool key alt+b
    check "its Back button returns to the main menu" window_shows "Wine Main"
}

sub_menu_loads_and_comes_back() {
    click_button $BUTTON_SUBMENU
    local sub
    if ! sub=$(wine_window "Wine Sub"); then
        fail "a sub-menu loads in place"
        return
    fi
    pass "a sub-menu loads in place"
    expect_eq "the sub-menu's window has its bitmap's size" "$(window_geometry "$sub" | cut -d' ' -f3-)" \
        "$SUB_W $SUB_H"
    read -r X Y _ _ < <(window_geometry "$sub")
    wait_for_buttons "$sub" "$SUB_COLOUR" || true
    click_button 1 # a document of a type with neither program nor fallback menu
    if wine_window Lumora >/dev/null; then
        expect_eq "a document no program opens gives its message" "$(last_message_text)" \
            'You do not appear to have a program able to open the file:\r\nD:\\docs\\other.abc'
        answer_message
    else
        fail "a document no program opens gives its message" "no message box"
    fi
    wait_until 100 window_is_active "$sub" || true
    click_button 0
    check "the sub-menu's Back button returns to the main menu" window_shows "Wine Main"
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
}

# How to end|menu|name
endings_play_the_exit_sound() {
    local rows=(
        "exit-button|lumorun.ini|the exit button"
        "exit-half|lumorun.ini|the exit half of the minimise/exit control"
        "close-request|lumorun.ini|a close request from the window manager"
    )
    local row how menu name loudest
    for row in "${rows[@]}"; do
        IFS='|' read -r how menu name <<<"$row"
        if ! start_menu "$menu"; then
            fail "$name ends the program" "no window"
            continue
        fi
        start_recording "$WORK/$how.wav"
        if [[ $how == exit-button ]]; then
            click_button $BUTTON_EXIT
        elif [[ $how == close-request ]]; then
            xdotool windowactivate --sync "$WID" key alt+F4 # the window manager asks the window to close
        else
            point_at $((X + MINEXIT_X + 24)) $((Y + MINEXIT_Y + 6))
            xdotool click 1
        fi
        check "$name ends the program" wait_until 50 player_gone
        stop_recording
        loudest=$(loudest_sample "$WORK/$how.wav")
        expect_at_least "$name plays exit.wav, heard on the sink" "${loudest:-0}" 0.1
        end_player
    done
}

exit_flag_ends_after_a_started_program() {
    local before
    MENU_TITLE="^Wine Exit Flag$" start_menu lumo_exit.ini || { fail "the exit flag menu appears"; return; }
    before=$(recorded_lines)
    click_button 0
    check "with the exit flag the program ends after starting the command" wait_until 100 player_gone
    check "and the command was started" wait_until 200 more_recorded_than "$before"
    end_player
}

if ! start_menu; then
    fail "the menu window appears"
    exit 0
fi
program_gets_argument_and_directory
document_opens_through_its_association
messages_for_files_that_cannot_open
fallback_menu_for_a_type_without_program
sub_menu_loads_and_comes_back
end_player
endings_play_the_exit_sound
exit_flag_ends_after_a_started_program

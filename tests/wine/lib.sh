# Helpers of the Wine tests: the player's process and windows under Wine, on top of the generic
# helpers of the Linux suite (results, pointer, pixels, pictures, sound).

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

# Wine tells each message box it shows on its "msgbox" channel; the tests read the texts there.
start_player() {
    (cd "$E2E_SCRATCH" && WINEDEBUG=-all,trace+msgbox exec wine 'D:\menu\lumorun.exe' "$@") \
        >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}

player_windows() {
    xdotool search --onlyvisible --classname '^lumorun\.exe$' 2>/dev/null
}

# The id of a visible window whose title matches the pattern exactly, waiting up to 20 s (a busy
# machine can hold Wine's first window back for seconds).
wine_window() {
    local tries=200 wid
    while ((tries-- > 0)); do
        wid=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [[ -n "$wid" ]]; then
            echo "$wid"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Starts the player and waits for its menu window: sets WID, X and Y.
start_menu() {
    : >"$E2E_LOGS/player.log"
    start_player "$@"
    WID=$(find_window "${MENU_TITLE:-^Wine Main$}") || return 1
    read -r X Y _ _ < <(window_geometry "$WID")
    wait_for_buttons "$WID" "$MAIN_COLOUR" || true
}

# The text of the last message box shown, as Wine's trace quotes it (CR LF as \r\n).
last_message_text() {
    tr -d '\r' <"$E2E_LOGS/player.log" | sed -n 's/.*:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' | tail -n 1
}

# Answers the message box titled "Lumora" (or the given title) with Enter, again until it is gone:
# a key sent while the window manager is still giving it the focus can be lost.
answer_message() {
    local title=${1:-Lumora} box tries=10
    box=$(wine_window "$title") || return 1
    while ((tries-- > 0)); do
        xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
        xdotool key Return
        sleep 0.3
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || return 0
    done
    return 1
}

window_shows() {
    wine_window "$1" >/dev/null
}

end_player() {
    stop_player
    wineserver -w 2>/dev/null &
    sleep 0.3
}

recorded_lines() {
    tr -d '\r' 2>/dev/null <"$RECORD_LOG" | grep -c '^command: ' || true
}

more_recorded_than() {
    [[ $(recorded_lines) -gt $1 ]]
}

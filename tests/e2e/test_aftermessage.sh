#!/usr/bin/env bash
# After the message of a missing target, the next menu comes whole: the sub-menu at its place with
# its button, and the minimise/exit control still answering, whether the message went with Return
# or with a click on OK.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/aftermessage.sh"

AFTER_DIR="$E2E_MEDIUM/aftermessage"
after_message_medium "$AFTER_DIR"

start_after_player() {
    point_at 4 $((SCREEN_H - 4))
    E2E_PROGRAM_DIR="$AFTER_DIR" start_player
}

message_box() {
    find_window '^Lumora$'
}

# OK lies at the right end of the box's bottom row in the Qt player's box, in its middle in
# lumorun-x11's (as in the Windows player's).
click_ok() {
    local bx by bw bh
    read -r bx by bw bh < <(window_geometry "$1")
    if [[ $E2E_PLAYER_KIND == qt ]]; then
        point_at $((bx + bw - 50)) $((by + bh - 22))
    else
        point_at $((bx + bw / 2)) $((by + bh - 24))
    fi
    xdotool click 1
}

after_message_path return
after_message_path mouse

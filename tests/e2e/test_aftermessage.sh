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

# OK lies at the right end of the box's bottom row, 80 x 24 within margins of 11, in either
# player's box.
click_ok() {
    local bx by bw bh
    read -r bx by bw bh < <(window_geometry "$1")
    point_at $((bx + bw - 11 - 40)) $((by + bh - 11 - 12))
    xdotool click 1
}

after_message_path return
after_message_path mouse

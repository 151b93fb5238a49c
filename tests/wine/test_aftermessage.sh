#!/usr/bin/env bash
# The Windows player on the path of the Linux suite's test of the same name: after the message of a
# missing target, dismissed with Return or with a click on OK, the sub-menu comes at its place with
# its button, and the minimise/exit control still answers.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/aftermessage.sh"

AFTER_DIR="$E2E_MEDIUM/aftermessage"
after_message_medium "$AFTER_DIR"
cp "$E2E_PROGRAM_DIR/lumorun.exe" "$AFTER_DIR/"

start_after_player() {
    point_at 4 $((SCREEN_H - 4))
    (cd "$E2E_SCRATCH" && exec wine 'D:\aftermessage\lumorun.exe') >>"$E2E_LOGS/player.log" 2>&1 &
    PLAYER_PID=$!
}

message_box() {
    wine_window Lumora
}

# OK lies in the middle of the box's bottom row.
click_ok() {
    local bx by bw bh
    read -r bx by bw bh < <(window_geometry "$1")
    point_at $((bx + bw / 2)) $((by + bh - 24))
    xdotool click 1
}

after_message_path return
after_message_path mouse

#!/usr/bin/env bash
# What a screen reader finds in the real player on the demo medium, read through AT-SPI on a
# private session bus: the window is a dialog named by the menu's caption, each button carries
# its description, the minimise/exit control is two named push buttons with a press action, the
# text area is a label with its text; Tab moves the focus to a button and its description reaches
# the text area; the exit half's action ends the player.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
qt_player_only "a screen reader finds the menu through AT-SPI" \
    "lumorun-x11 links no accessibility bridge (AT-SPI comes with Qt's)" || exit 0

DEMO_DIR="$(dirname "$(dirname "$E2E_PLAYER")")/demo-medium/lumorun"
ATSPI="$(dirname "${BASH_SOURCE[0]}")/atspi.py"
atspi() {
    XDG_DATA_DIRS=/usr/share /usr/bin/python3 "$ATSPI" "$@"
}
TREE="$E2E_SCRATCH/atspi-tree.txt"

start_bus() {
    local address_file="$E2E_SCRATCH/session-bus"
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 >"$address_file" \
        3>"$E2E_SCRATCH/session-bus.pid"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
    # The launcher reads its settings' schemas from the system's data folders, which the test's
    # desktop leaves out.
    XDG_DATA_DIRS=/usr/share /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        >>"$E2E_LOGS/atspi.log" 2>&1 &
    ATSPI_PID=$!
    # A client that asks before the launcher has the bus's name would start a second launcher.
    wait_until 100 accessibility_bus_up
}

accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

stop_bus() {
    kill "$ATSPI_PID" 2>/dev/null || true
    kill "$(cat "$E2E_SCRATCH/session-bus.pid")" 2>/dev/null || true
    unset DBUS_SESSION_BUS_ADDRESS
}

tree_has() {
    atspi tree lumorun >"$TREE" && grep -qP "$1" "$TREE"
}

# "ROLE<TAB>NAME<TAB>DESCRIPTION<TAB>ACTIONS" of the tree, as a pattern.
node() {
    printf '^[0-9]+\t%s\t%s\t%s\t%s$' "$1" "$2" "$3" "$4"
}

if [[ ! -d "$DEMO_DIR" ]]; then
    fail "the demo medium is there to be read" "$DEMO_DIR"
    exit 0
fi
start_bus
point_at 4 $((SCREEN_H - 4))
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LUMORA_PROGRAM_DIR="$DEMO_DIR" "$E2E_PLAYER" \
    >>"$E2E_LOGS/player.log" 2>&1 &
PLAYER_PID=$!
WID=$(find_window '^Lumora Demo$') || true

check "the window is a dialog named by the menu's caption" \
    wait_until 100 tree_has "$(node dialog 'Lumora Demo' '[^\t]*' '[^\t]*')"
check "a button carries its description" \
    tree_has "$(node 'push button' 'Read me' 'Opens the read-me file of this disc in your text editor.' '[^\t]*')"
check "the exit button carries its description" tree_has "$(node 'push button' 'Exit' 'Closes this menu.' '[^\t]*')"
check "the control's left half is a push button named Minimise with a press action" \
    tree_has "$(node 'push button' 'Minimise' '' 'Press')"
check "the control's right half is a push button named Exit with a press action" \
    tree_has "$(node 'push button' 'Exit' '' 'Press')"
check "the control is one group of its two halves" tree_has "$(node panel 'Minimise or exit' '' '')"
check "the text area is a label with the default text" \
    tree_has "$(node label 'Welcome to the Lumora demo disc.[^\t]*' '[^\t]*' '[^\t]*')"

# The keyboard: Tab puts the focus on a button; its description is the focused node's and shows in
# the text area.
if [[ -n "$WID" ]]; then
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key --window "$WID" Tab
fi
focused_is_described() {
    [[ "$(atspi focused lumorun)" == *$'\t'?* ]]
}
check "the focused button's description is there for a screen reader" wait_until 50 focused_is_described
focused=$(atspi focused lumorun || true)
description=${focused#*$'\t'}
text_area_reads() {
    tree_has "$(node label "$(printf '%s' "$description" | sed 's/[][\\.*^$()+?{}|]/\\&/g')" '[^\t]*' '[^\t]*')"
}
check "the text area shows the focused button's description" wait_until 50 text_area_reads

check "the exit half's press action is done" atspi do lumorun Exit Press 'Minimise or exit'
check "the exit half's press action ends the player" wait_until 100 player_gone
stop_player
stop_bus

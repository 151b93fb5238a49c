# The fixture medium: small menus with plain bitmaps whose sizes and colours the tests know.
# Sourcing defines the facts; e2e_build_medium writes the medium (run.sh does that once).

E2E_DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/e2e" && pwd)"

# Main menu (lumorun.ini): 400 x 300, centred, buttons 120 x 24 from (20, 40) with a gap of 6,
# text area (180, 40)-(380, 140), minimise/exit control at (360, 8).
MAIN_W=400 MAIN_H=300
MAIN_COLOUR="40,90,160"
MARK_X=340 MARK_Y=230 MARK_COLOUR="200,60,40" # inside a block at (300, 200)-(379, 259)
BUTTON_LEFT=20 BUTTON_TOP=40 BUTTON_W=120 BUTTON_H=24 BUTTON_GAP=6
TEXT_X1=180 TEXT_Y1=40 TEXT_X2=380 TEXT_Y2=140
MINEXIT_X=360 MINEXIT_Y=8
BUTTON_DOCUMENT=0 BUTTON_FOLDER=1 BUTTON_PROGRAM=2 BUTTON_WEB=3 BUTTON_SUBMENU=4 BUTTON_EXIT=5
# Sub-menu (lumo_sub.ini): 300 x 200, centred. Corner menu (lumo_top.ini): 200 x 150, top right.
SUB_W=300 SUB_H=200 SUB_COLOUR="40,140,80"
CORNER_W=200 CORNER_H=150 CORNER_COLOUR="120,40,140"

e2e_bitmap() {
    local file=$1 size=$2 colour=$3
    shift 3
    convert -size "$size" "xc:rgb($colour)" "$@" -type TrueColor "BMP3:$file"
}

e2e_build_medium() {
    export E2E_MEDIUM="$E2E_SCRATCH/medium"
    export E2E_PROGRAM_DIR="$E2E_MEDIUM/menu"
    export E2E_PROGRAM_LOG="$E2E_LOGS/program.log"
    local menu="$E2E_PROGRAM_DIR"
    mkdir -p "$menu/tools" "$E2E_MEDIUM/docs"
    printf '[autorun]\r\nopen=menu\\lumorun\r\n' >"$E2E_MEDIUM/autorun.inf"
    # Authored on Windows: the menu links \docs\note.txt, the disc spells it otherwise.
    printf 'A note on the medium.\r\n' >"$E2E_MEDIUM/docs/Note.TXT"

    cp "$E2E_DATA"/*.ini "$menu/"
    install -m 755 "$E2E_DATA/record.sh" "$menu/tools/record.sh"
    e2e_bitmap "$menu/back.bmp" "${MAIN_W}x${MAIN_H}" "$MAIN_COLOUR" \
        -fill "rgb($MARK_COLOUR)" -draw 'rectangle 300,200 379,259'
    e2e_bitmap "$menu/sub.bmp" "${SUB_W}x${SUB_H}" "$SUB_COLOUR"
    e2e_bitmap "$menu/corner.bmp" "${CORNER_W}x${CORNER_H}" "$CORNER_COLOUR"
    # Only the exit sound: the tests listen for it, and no other sound may blur the recording.
    sox -n -r 44100 -c 1 -b 16 "$menu/exit.wav" synth 0.4 sine 660 vol 0.5 fade 0.01 0.4 0.02
}

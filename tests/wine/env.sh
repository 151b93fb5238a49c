# The Windows side of a Wine test run: a fresh 32-bit prefix under the build folder with its own
# wineserver, the fixture medium as drive D:, and a ".txt" association that starts our recorder.
# Sourced by run.sh and by bench/startup-win32.sh after tests/e2e/env.sh.

WINE_DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/wine" && pwd)"

# Main menu (lumorun.ini): 400 x 300, centred, buttons 120 x 24 from (20, 40) with a gap of 6,
# text area (180, 40)-(380, 140), minimise/exit control at (360, 8).
MAIN_W=400 MAIN_H=300 MAIN_COLOUR="40,90,160"
BUTTON_LEFT=20 BUTTON_TOP=40 BUTTON_W=120 BUTTON_H=24 BUTTON_GAP=6
TEXT_X1=180 TEXT_Y1=40 TEXT_X2=380 TEXT_Y2=140
MINEXIT_X=360 MINEXIT_Y=8
BUTTON_DOCUMENT=0 BUTTON_PROGRAM=1 BUTTON_MISSING=2 BUTTON_GUIDE=3 BUTTON_SUBMENU=4 BUTTON_EXIT=5
SUB_W=300 SUB_H=200 SUB_COLOUR="40,140,80"

wine_make_prefix() {
    local build_dir=$1
    export WINEPREFIX="$build_dir/wine-prefix" WINEARCH=win32 WINEDEBUG=-all
    # Wine would offer to install Mono and Gecko into a new prefix; the player needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    wineboot -i >"$E2E_LOGS/wineboot.log" 2>&1 || return 1
    wineserver -w
    # One server for the whole run: each program then starts in about half a second.
    wineserver -p
    # A fresh prefix opens no ".txt" file (the shell answers 31): the recorder stands in for an editor.
    cat >"$E2E_SCRATCH/association.reg" <<'REG'
REGEDIT4

[HKEY_CLASSES_ROOT\.txt]
@="txtfile"

[HKEY_CLASSES_ROOT\txtfile\shell\open\command]
@="\"D:\\menu\\tools\\recorder.exe\" --document \"%1\""
REG
    wine regedit /S "$E2E_SCRATCH/association.reg" >>"$E2E_LOGS/wineboot.log" 2>&1 || return 1
}

wine_bitmap() {
    local file=$1 size=$2 colour=$3
    shift 3
    convert -size "$size" "xc:rgb($colour)" "$@" -type TrueColor "BMP3:$file"
}

# The fixture medium as drive D: (the player in D:\menu), like a disc in a drive.
wine_build_medium() {
    local build_dir=$1
    export E2E_MEDIUM="$E2E_SCRATCH/medium"
    export E2E_PROGRAM_DIR="$E2E_MEDIUM/menu"
    export RECORD_LOG="$E2E_PROGRAM_DIR/tools/record.log"
    local menu="$E2E_PROGRAM_DIR"
    mkdir -p "$menu/tools" "$E2E_MEDIUM/docs"
    printf '[autorun]\r\nopen=menu\\lumorun.exe\r\n' >"$E2E_MEDIUM/autorun.inf"
    printf 'A note on the medium.\r\n' >"$E2E_MEDIUM/docs/note.txt"
    printf 'A guide.\r\n' >"$E2E_MEDIUM/docs/guide.xyz"
    printf 'Another.\r\n' >"$E2E_MEDIUM/docs/other.abc"
    cp "$WINE_DATA"/*.ini "$menu/"
    cp "$build_dir/win32/lumorun.exe" "$menu/lumorun.exe"
    cp "$build_dir/tests/win32/recorder.exe" "$menu/tools/recorder.exe"
    cp "$build_dir/tests/win32/faulter.exe" "$build_dir/tests/win32/messagetext.exe" \
        "$build_dir/tests/win32/childwindows.exe" "$menu/tools/"
    wine_bitmap "$menu/back.bmp" "${MAIN_W}x${MAIN_H}" "$MAIN_COLOUR" \
        -fill "rgb(200,60,40)" -draw 'rectangle 300,200 379,259'
    wine_bitmap "$menu/sub.bmp" "${SUB_W}x${SUB_H}" "$SUB_COLOUR"
    # Only the exit sound: the tests listen for it, and no other sound may blur the recording.
    sox -n -r 44100 -c 1 -b 16 "$menu/exit.wav" synth 0.4 sine 660 vol 0.5 fade 0.01 0.4 0.02
    ln -sfn "$E2E_MEDIUM" "$WINEPREFIX/dosdevices/d:"
}

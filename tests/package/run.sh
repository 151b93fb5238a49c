#!/usr/bin/env bash
# The installation of Lumora: its desktop files and manual pages validate, lintian finds no error
# in the Debian package and each warning is explained in the README, and the package installed
# with dpkg (as root), like `cmake --install` into a temporary prefix, gives working programs, a
# demo medium, the menu file type with the editor as its handler and the editor's help; dpkg -r
# leaves nothing behind. run.sh BUILDDIR (the package built there by scripts/package.sh). The
# last line is the tally: "N passed, N failed".
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
build_dir=$(cd "${1:?usage: run.sh BUILDDIR}" && pwd)
packaging="$repo/packaging"
programs=(lumorun lumopad lumoguide lumotool)
menu_type=application/x-lumora-menu

source "$repo/tests/e2e/env.sh"
trap e2e_teardown EXIT
unset QT_QPA_PLATFORM

source "$repo/tests/support/verdicts.sh"
passed=0 failed=0
record_verdict() {
    if [[ $1 == pass ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# --- the files as written -------------------------------------------------------------

quiet() {
    [[ -z "$("$@" 2>&1)" ]]
}

manual_page_reads_cleanly() {
    local page="$E2E_SCRATCH/$(basename "$1" .scd)"
    scdoc <"$1" >"$page" && [[ -z "$(man --warnings -l -Tutf8 "$page" 2>&1 >/dev/null)" ]]
}

validate_sources() {
    local file
    for file in "$packaging"/desktop/*.desktop; do
        check "desktop-file-validate $(basename "$file")" quiet desktop-file-validate "$file"
    done
    for file in "$packaging"/desktop/*.metainfo.xml; do
        check "appstreamcli validate $(basename "$file")" appstreamcli validate --no-net "$file"
    done
    check "xmllint on the menu file type" xmllint --noout "$packaging/desktop/lumora-menu.xml"
    for file in "$packaging"/icons/*.svg; do
        check "xmllint on $(basename "$file")" xmllint --noout "$file"
    done
    for file in "$packaging"/man/*.scd; do
        check "man --warnings on $(basename "$file" .scd)" manual_page_reads_cleanly "$file"
    done
}

# --- lintian ----------------------------------------------------------------------------

lintian_verdict() {
    local deb=$1 log="$E2E_LOGS/lintian.log" tag unexplained=()
    lintian --tag-display-limit 0 "$deb" >"$log" 2>&1 || true
    cat "$log"
    expect_eq "lintian finds no error in the package" "$(grep -c '^E: ' "$log" || true)" 0
    for tag in $(sed -n 's/^W: [^ ]* \([a-z0-9-]*\).*/\1/p' "$log" | sort -u); do
        grep -q -- "$tag" "$repo/README.md" || unexplained+=("$tag")
    done
    expect_eq "each lintian warning is explained in the README" "${unexplained[*]}" ""
}

# --- an installation --------------------------------------------------------------------

# Every program answers --version without a display.
versions_answer() {
    local prefix=$1 program out
    for program in "${programs[@]}"; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version 2>&1) || true
        check "$program --version ($LABEL)" grep -Eqx "$program \\(Lumora\\) [0-9]+\\.[0-9]+\\.[0-9]+" <<<"$out"
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help 2>&1) || true
        check "$program --help ($LABEL)" grep -q "^usage: $program " <<<"$out"
    done
}

# The installed lumotool puts the installed Linux player on a copy of the installed demo, which
# carries none of its own (no program in share/), with its run bit.
linux_player_goes_on_a_medium() {
    local prefix=$1 copy="$E2E_SCRATCH/linux-player-$LABEL"
    check "the Linux medium player is installed ($LABEL)" test -x "$prefix/lib/lumora/lumorun-x11"
    check "the installed demo carries no program in share/ ($LABEL)" \
        test ! -e "$prefix/share/lumora/demo/lumorun/lumorun-x11"
    cp -r "$prefix/share/lumora/demo" "$copy"
    chmod -R u+w "$copy"
    "$prefix/bin/lumotool" pack "$copy" --into "$copy-stick" >>"$E2E_LOGS/pack.log" 2>&1 || true
    check "the installed lumotool puts the Linux player on a medium, with its run bit ($LABEL)" \
        test -x "$copy-stick/lumorun/lumorun-x11"
    check "which answers as lumorun-x11 without a display ($LABEL)" grep -Eqx \
        "lumorun-x11 \\(Lumora\\) [0-9]+\\.[0-9]+\\.[0-9]+" <(env -u DISPLAY "$copy-stick/lumorun/lumorun-x11" --version 2>&1)
}

demo_is_there() {
    local demo="$1/share/lumora/demo/lumorun"
    check "lumotool dump of the installed demo medium ($LABEL)" \
        sh -c '"$0" dump "$1" | grep -q "\"window\""' "$1/bin/lumotool" "$demo/lumorun.ini"
    check "the demo's player wrapper starts the installed player ($LABEL)" \
        grep -q '(Lumora)' <(env -u DISPLAY "$demo/lumorun" --version 2>&1)
    check "the Windows player is installed ($LABEL)" test -s "$1/share/lumora/windows/lumorun.exe"
    if [[ -x "$build_dir/x11/lumorun-x11" ]]; then
        linux_player_goes_on_a_medium "$1"
    else
        skip "the Linux medium player is installed ($LABEL)" "this build has no x11/lumorun-x11"
    fi
}

# The type and handler a GNOME desktop finds for a sub-menu file, and for another .ini.
menu_type_and_handler() {
    local menus="$E2E_SCRATCH/menus-$LABEL"
    mkdir -p "$menus"
    cp "$repo/tests/data/e2e/lumorun.ini" "$menus/lumo_02.ini"
    cp "$repo/tests/data/e2e/lumorun.ini" "$menus/setup.ini"
    expect_eq "xdg-mime query filetype of lumo_02.ini ($LABEL)" \
        "$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$menus/lumo_02.ini")" "$menu_type"
    check "another .ini file is no menu ($LABEL)" \
        test "$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$menus/setup.ini")" != "$menu_type"
    expect_eq "xdg-mime query default of the menu type ($LABEL)" \
        "$(xdg-mime query default "$menu_type")" "lumopad.desktop"
}

help_was_opened() {
    grep -qxF "help $1" "$E2E_OPEN_LOG"
}

# F1 in the installed editor, on a medium whose program directory holds no help of its own.
editor_finds_installed_help() {
    local prefix=$1 medium="$E2E_SCRATCH/medium-$LABEL" pid wid
    cp -r "$prefix/share/lumora/demo" "$medium"
    chmod -R u+w "$medium"
    rm -f "$medium/lumorun/lumorun.html"
    mkdir -p "$XDG_CONFIG_HOME/lumopad"
    echo used >"$XDG_CONFIG_HOME/lumopad/INIProg.ini" # no first-use note in the way
    "$prefix/bin/lumopad" "$medium/lumorun/lumorun.ini" >>"$E2E_LOGS/editor.log" 2>&1 &
    pid=$!
    wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name '^Menu Editor - Lumora' 2>/dev/null | head -n 1) && [[ -n "$wid" ]] && break
        sleep 0.1
    done
    if [[ -n "$wid" ]]; then
        xdotool windowactivate --sync "$wid" key F1 2>/dev/null || true
        check "the installed editor's F1 opens the installed help ($LABEL)" \
            e2e_wait_for 50 help_was_opened "$prefix/share/lumora/help/lumorun.html"
    else
        fail "the installed editor's settings window appears ($LABEL)"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# A menu file opened as a GNOME file manager opens it: the editor starts on that menu, in its folder.
menu_file_opens_in_the_editor() {
    local prefix=$1 menu="$E2E_SCRATCH/medium-$LABEL/lumorun/lumo_02.ini" wid=""
    PATH="$prefix/bin:$PATH" XDG_CURRENT_DESKTOP=GNOME gio open "$menu" >>"$E2E_LOGS/editor.log" 2>&1 || true
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name '^Lumora Demo - More to see$' 2>/dev/null | head -n 1) &&
            [[ -n "$wid" ]] && break
        sleep 0.1
    done
    if [[ -n "$wid" ]]; then
        pass "opening lumo_02.ini starts the editor on it ($LABEL)"
        kill "$(xdotool getwindowpid "$wid")" 2>/dev/null || true
    else
        fail "opening lumo_02.ini starts the editor on it ($LABEL)"
    fi
}

check_installation() {
    local prefix=$1
    versions_answer "$prefix"
    demo_is_there "$prefix"
    menu_type_and_handler
    editor_finds_installed_help "$prefix"
    menu_file_opens_in_the_editor "$prefix"
}

# --- the package --------------------------------------------------------------------------

# dpkg takes no turn while another dpkg or apt runs: it is tried again for up to a minute.
dpkg_with_retries() {
    local tries=60 log="$E2E_LOGS/dpkg.log"
    # A clean environment: the triggers dpkg runs are the system's, not this test's desktop.
    until as_root env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin dpkg "$@" >"$log" 2>&1; do
        if ! grep -q 'lock' "$log" || ((--tries == 0)); then
            cat "$log"
            return 1
        fi
        sleep 1
    done
}

left_behind() {
    local path
    while read -r path; do
        [[ -e "$path" && ! -d "$path" ]] && echo "$path"
    done < <(dpkg-deb -c "$1" | awk '{ print substr($6, 2) }')
    [[ -e /usr/share/lumora ]] && echo /usr/share/lumora
    grep -l "$menu_type" /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache 2>/dev/null || true
}

package_round_trip() {
    local deb
    deb=$(ls "$build_dir"/lumora_*.deb 2>/dev/null | tail -n 1 || true)
    if [[ -z "$deb" ]]; then
        fail "a package in $build_dir (scripts/package.sh builds it)"
        return
    fi
    lintian_verdict "$deb"
    dpkg_with_retries -r lumora || true
    if ! dpkg_with_retries -i "$deb"; then
        fail "dpkg -i installs the package"
        return
    fi
    pass "dpkg -i installs the package"
    LABEL=package XDG_DATA_DIRS=/usr/share check_installation /usr
    if dpkg_with_retries -r lumora; then pass "dpkg -r removes the package"; else fail "dpkg -r removes the package"; fi
    expect_eq "dpkg -r leaves none of the package's files behind" "$(left_behind "$deb" | tr '\n' ' ')" ""
}

# --- cmake --install ------------------------------------------------------------------------

prefix_round_trip() {
    local prefix="$E2E_SCRATCH/prefix"
    if ! cmake --install "$build_dir" --prefix "$prefix" >"$E2E_LOGS/install.log" 2>&1; then
        cat "$E2E_LOGS/install.log"
        fail "cmake --install into a temporary prefix"
        return
    fi
    pass "cmake --install into a temporary prefix"
    # What the package's triggers do for /usr, a user does for a prefix of their own.
    update-mime-database "$prefix/share/mime"
    update-desktop-database "$prefix/share/applications"
    LABEL=prefix XDG_DATA_DIRS="$prefix/share:/usr/share" check_installation "$prefix"
}

e2e_make_home
e2e_make_desktop
e2e_write_handler help text/html
if ! e2e_start_x; then
    echo "package: no X server for the editor; logs in $E2E_LOGS" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

validate_sources
package_round_trip
prefix_round_trip

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

#!/usr/bin/env bash
# pack -o and make against what a hostile disk holds: device nodes and pipes as targets, sources
# swapped for a pipe, cut short, gone or unreadable while the image is written (strace holds the
# tool at the moment between its look at a file and its read of it, or makes a read fail), files
# another user cannot read, paths deeper than PATH_MAX, links, the times in each name tree, long
# names, and interruptions. Images are read back with xorriso and isoinfo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WORK="$MEDIUM_SCRATCH/hostilepack"
OUTPUT="$WORK/out"
mkdir -p "$OUTPUT"
M="$WORK/medium"

# --- targets that are not files ---------------------------------------------------------

# Device nodes need root, which CI has; elsewhere pipes stand in for them.
is_root() {
    [[ $(id -u) -eq 0 ]]
}

targets_that_are_not_files_are_refused() {
    local kind target kinds=(fifo)
    is_root && kinds+=(block char link-to-block)
    for kind in "${kinds[@]}"; do
        fresh_medium "$M"
        target="$OUTPUT/$kind"
        rm -f "$target" "$OUTPUT/node"
        case $kind in
        fifo) mkfifo "$target" ;;
        block) mknod "$target" b 7 200 ;;
        char) mknod "$target" c 1 3 ;;
        link-to-block) mknod "$OUTPUT/node" b 7 200 && ln -s node "$target" ;;
        esac
        local before
        before=$(stat -L -c '%F %t %T' "$target")
        tool pack "$M" -o "$target"
        expect_eq "pack -o onto a $kind exits 2" "$RC" 2
        check "pack -o onto a $kind says what it is" said \
            "$target is a device, not a file: write the image with a burning program, or use --into with the stick's folder"
        expect_eq "the $kind stays as it was" "$(stat -L -c '%F %t %T' "$target")" "$before"
        check "no temporary image beside the $kind" no_temporaries "$OUTPUT"
        rm -f "$target" "$OUTPUT/node"
    done
}

make_refuses_a_menu_file_that_is_a_device() {
    local dir="$WORK/make" answers="$WORK/answers.json"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$DEMO_MEDIUM/lumorun/back.bmp" "$dir/"
    if is_root; then mknod "$dir/lumorun.ini" b 7 200; else mkfifo "$dir/lumorun.ini"; fi
    cat >"$answers" <<JSON
{"caption": "Device", "background": "$dir/back.bmp", "buttons": [{"caption": "E&xit"}]}
JSON
    tool make "$answers" --into "$dir"
    expect_eq "make onto a menu file that is a device exits 2" "$RC" 2
    check "make says the menu file is a device" said "$dir/lumorun.ini is a device, not a file"
    check "the device node stays" test ! -f "$dir/lumorun.ini" -a -e "$dir/lumorun.ini"
    check "no temporary menu beside it" no_temporaries "$dir"
}

# --- sources that change or fail while packed ---------------------------------------------

# pack -o of $M with strace on the file $1: $2 is the injection; when $3 is given, it runs once
# strace has held the tool at the first look at the file (the walk's), before the image reads it.
traced_pack() {
    local file=$1 injection=$2 meanwhile=${3:-} log="$WORK/strace.log" pid
    rm -f "$log" "$OUTPUT/traced.iso"
    RC=0
    strace -f -qq -o "$log" -P "$file" -e trace=newfstatat,fstat,read -e inject="$injection" \
        timeout -k 5 30 "$LUMOTOOL" pack "$M" -o "$OUTPUT/traced.iso" >"$MEDIUM_SCRATCH/out" \
        2>"$MEDIUM_SCRATCH/err" &
    pid=$!
    if [[ -n "$meanwhile" ]]; then
        wait_for_line "$log" "DELAYED" || true
        eval "$meanwhile"
    fi
    wait "$pid" || RC=$?
    ERR=$(cat "$MEDIUM_SCRATCH/err")
}

sources_that_fail_or_change_fail_the_pack() {
    local name injection meanwhile
    # name | what strace does | what happens while the tool is held
    while IFS='|' read -r name injection meanwhile; do
        fresh_medium "$M"
        truncate -s 100M "$M/docs/big.bin"
        local file="$M/docs/big.bin"
        traced_pack "$file" "$injection" "$meanwhile"
        expect_eq "$name: pack exits 1" "$RC" 1
        check "$name: the file is named" said "docs/big.bin"
        check "$name: no image" test ! -e "$OUTPUT/traced.iso"
        check "$name: no temporary image" no_temporaries "$OUTPUT"
    done <<'CASES'
a read fails with EIO|read:error=EIO:when=1|
swapped for a pipe|newfstatat:delay_exit=3000000:when=1|rm "$file" && mkfifo "$file"
deleted|newfstatat:delay_exit=3000000:when=1|rm "$file"
truncated from 100 MB to 10 bytes|newfstatat:delay_exit=3000000:when=1|truncate -s 10 "$file"
cut short while it is read|read:delay_enter=3000000:when=1|truncate -s 10 "$file"
changed at the same size|newfstatat:delay_exit=3000000:when=1|touch -d '2001-01-01' "$file"
CASES
}

signals_leave_no_temporary_image() {
    local signal pid folder="$WORK/signals"
    fresh_medium "$M"
    truncate -s 3G "$M/docs/big.bin"
    for signal in INT TERM HUP; do
        rm -rf "$folder"
        mkdir -p "$folder"
        # Started as a job of its own: a shell without job control starts background commands
        # with SIGINT ignored.
        set -m
        "$LUMOTOOL" pack "$M" -o "$folder/big.iso" >/dev/null 2>&1 &
        pid=$!
        set +m
        # Sent once the image is being written: its temporary file stands in the folder.
        local tries=300
        while [[ -z "$(ls -A "$folder")" ]] && kill -0 "$pid" 2>/dev/null && ((tries-- > 0)); do
            sleep 0.1
        done
        kill -s "$signal" "$pid" 2>/dev/null || true
        local rc=0
        # The shell's own word on a job that a signal ended is no part of the test's output.
        { wait "$pid"; } 2>/dev/null || rc=$?
        expect_eq "SIG$signal while the image is written ends pack by that signal" "$rc" \
            $((128 + $(kill -l "$signal")))
        expect_eq "SIG$signal leaves nothing in the image's folder" "$(ls -A "$folder")" ""
    done
}

# --- what a normal user cannot read --------------------------------------------------------

as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}

# A line of what pack said that names $1 as what cannot be read.
names_unreadable() {
    grep -F -- "$1" <<<"$ERR" | grep -q "cannot be read"
}

unreadable_files_fail_both_ways() {
    if ! is_root; then
        echo "SKIP the unreadable files: another user's rights need root"
        return 0
    fi
    fresh_medium "$M"
    chmod 000 "$M/docs/readme.txt"
    mkdir -m 000 "$M/locked"
    chmod -R a+rX "$WORK" 2>/dev/null || true
    chmod 000 "$M/docs/readme.txt" "$M/locked"
    chmod 0777 "$OUTPUT"
    local how
    for how in "-o $OUTPUT/nobody.iso" "--into $OUTPUT/stick"; do
        RC=0
        # shellcheck disable=SC2086
        as_nobody timeout 60 "$LUMOTOOL" pack "$M" $how >/dev/null 2>"$MEDIUM_SCRATCH/err" || RC=$?
        ERR=$(cat "$MEDIUM_SCRATCH/err")
        expect_eq "pack ${how%% *} of unreadable files exits 1" "$RC" 1
        check "pack ${how%% *} names the unreadable file" names_unreadable "$M/docs/readme.txt"
        check "pack ${how%% *} names the unreadable folder" names_unreadable "$M/locked"
    done
    check "no image of the unreadable medium" test ! -e "$OUTPUT/nobody.iso"
    chmod 755 "$M/locked"
    chmod 644 "$M/docs/readme.txt"
}

# --- depth, times, links, names, counts -----------------------------------------------------

deep_paths_are_whole_or_refused() {
    fresh_medium "$M"
    (
        cd "$M/docs"
        for i in $(seq 200); do
            mkdir "folder_with_a_long_name_$i"
            cd "folder_with_a_long_name_$i"
        done
        echo deep >deep.txt
    )
    tool pack "$M" -o "$OUTPUT/deep.iso"
    if [[ $RC -eq 0 ]]; then
        expect_eq "a deep file is in the Rock Ridge tree" \
            "$(isoinfo -R -f -i "$OUTPUT/deep.iso" | grep -c 'deep.txt$')" 1
        expect_eq "a deep file is in the Joliet tree" \
            "$(isoinfo -J -f -i "$OUTPUT/deep.iso" | grep -c 'deep.txt$')" 1
    else
        expect_eq "a medium too deep for a disc fails the pack" "$RC" 1
        check "and names the first path it cannot take" said "/docs/folder_with_a_long_name_1/"
        check "and leaves no image" test ! -e "$OUTPUT/deep.iso"
    fi
}

# The time of a file in a name tree as isoinfo lists it ("May  6 2020").
listed_time() {
    isoinfo "$@" -l -i "$OUTPUT/times.iso" | awk 'tolower($0) ~ /readme\.txt/ { print $(NF - 6), $(NF - 5), $(NF - 4); exit }'
}

every_name_tree_keeps_the_time() {
    fresh_medium "$M"
    touch -d '2020-05-06 07:08:09' "$M/docs/readme.txt"
    tool pack "$M" -o "$OUTPUT/times.iso"
    expect_eq "pack with old file times" "$RC" 0
    local tree
    for tree in "ISO 9660:" "Joliet:-J" "Rock Ridge:-R"; do
        # shellcheck disable=SC2086
        expect_eq "the ${tree%%:*} record keeps the file's time" "$(listed_time ${tree#*:})" "May 6 2020"
    done
    expect_eq "the image's root is 0755" \
        "$(xorriso -indev "$OUTPUT/times.iso" -lsdl / 2>/dev/null | awk '$NF == "'"'"'/'"'"'" { print $1 }')" \
        "drwxr-xr-x"
}

links_follow_one_rule() {
    local name target
    echo "outside" >"$WORK/outside.txt"
    while IFS='|' read -r name target; do
        fresh_medium "$M"
        ln -s ../lumorun/tools "$M/docs/tools"
        ln -s "$target" "$M/docs/link"
        tool pack "$M" -o "$OUTPUT/link.iso"
        expect_eq "a link that $name: pack -o exits 1" "$RC" 1
        check "a link that $name: pack names it" said "docs/link:"
        tool pack "$M" --into "$OUTPUT/link-stick"
        expect_eq "a link that $name: pack --into exits 1" "$RC" 1
    done <<'CASES'
leads outside the medium|/etc
leads nowhere|nothing.txt
loops|link
leads to a folder above it|..
leads outside through ..|../../outside.txt
leads outside through a linked folder|tools/../../../outside.txt
CASES

    # Links that stay inside the medium, however they get there: each is a file in every tree.
    local link
    while IFS='|' read -r name link target; do
        fresh_medium "$M"
        ln -s readme.txt "$M/docs/first"
        ln -s ../lumorun/tools "$M/docs/tools"
        ln -s "${target//MEDIUM/$M}" "$M/docs/$link"
        tool pack "$M" -o "$OUTPUT/inside.iso"
        expect_eq "a link that $name is packed" "$RC" 0
        check "a link that $name is a file in the Joliet tree" \
            grep -Eqx "/docs/$link(;1)?" <(isoinfo -J -f -i "$OUTPUT/inside.iso")
    done <<'CASES'
leads through another link|second.txt|first
is absolute and inside|absolute.txt|MEDIUM/docs/readme.txt
goes up and down again|updown.txt|../docs/readme.txt
goes through a linked folder|hello.sh|tools/hello.sh
CASES

    fresh_medium "$M"
    ln -s readme.txt "$M/docs/alias.txt"
    ln -s ../lumorun/tools "$M/docs/tools"
    tool pack "$M" -o "$OUTPUT/links.iso"
    expect_eq "links inside the medium are packed" "$RC" 0
    local joliet
    joliet=$(isoinfo -J -f -i "$OUTPUT/links.iso")
    check "a link to a file is a file in the Joliet tree" grep -Eqx '/docs/alias\.txt(;1)?' <<<"$joliet"
    check "a link to a folder is a folder in the Joliet tree" grep -Eqx '/docs/tools/hello\.sh(;1)?' <<<"$joliet"
    rm -rf "$OUTPUT/links"
    xorriso -osirrox on -indev "$OUTPUT/links.iso" -extract / "$OUTPUT/links" >/dev/null 2>&1
    check "the linked file holds its target's bytes" cmp -s "$OUTPUT/links/docs/alias.txt" "$M/docs/readme.txt"
    check "and is no link in the image" test ! -L "$OUTPUT/links/docs/alias.txt"
    chmod -R u+w "$OUTPUT/links"
}

long_names_can_be_written() {
    fresh_medium "$M"
    local long
    long=$(printf 'a%.0s' $(seq 251)).iso
    tool pack "$M" -o "$OUTPUT/$long"
    expect_eq "pack -o to a name of 255 bytes" "$RC" 0
    check "the image has that name" test -s "$OUTPUT/$long"
    rm -f "$OUTPUT/$long"
}

the_count_is_what_the_image_holds() {
    fresh_medium "$M"
    mkfifo "$M/docs/pipe"
    if is_root; then mknod "$M/docs/node" c 1 3; fi
    touch "$M/docs/"$'caf\xe9.txt'
    rm "$M/lumorun/lumorun.exe"
    tool pack "$M" -o "$OUTPUT/count.iso" --json
    expect_eq "pack of a medium with a pipe, a device and a name that is not UTF-8" "$RC" 0
    local listed
    listed=$(xorriso -indev "$OUTPUT/count.iso" -find / -type f 2>/dev/null | wc -l)
    expect_eq "the count is the files in the image" \
        "$(sed -n 's/.*"files":\([0-9]*\).*/\1/p' <<<"$OUT")" "$listed"
    check "the name that is not UTF-8 is in the image" \
        grep -qa $'caf\xe9.txt' <(isoinfo -R -f -i "$OUTPUT/count.iso")
    check "no warning about lumorun.exe, which pack adds" test -z "$(grep -i 'lumorun.exe' <<<"$ERR")"
    check "and pack adds it" grep -q 'lumorun/lumorun.exe' <<<"$OUT"
}

targets_that_are_not_files_are_refused
make_refuses_a_menu_file_that_is_a_device
sources_that_fail_or_change_fail_the_pack
signals_leave_no_temporary_image
unreadable_files_fail_both_ways
deep_paths_are_whole_or_refused
every_name_tree_keeps_the_time
links_follow_one_rule
long_names_can_be_written
the_count_is_what_the_image_holds

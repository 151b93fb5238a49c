#!/usr/bin/env bash
# pack --into on the real lumotool, as a careful tester tries it: files changed at the same size
# within two seconds, newer files on the stick, what the stick holds beside the medium, names
# that are not UTF-8, links on the stick, a big folder, unreadable files, read errors (strace's
# fault injection), a file changed while it is read and a kill during the write-out. Run by run.sh
# (LUMOTOOL, DEMO_MEDIUM, MEDIUM_SCRATCH, MEDIUM_RESULTS).
set -uo pipefail

WORK="$MEDIUM_SCRATCH/packinto"
mkdir -p "$WORK"
chmod 755 "$MEDIUM_SCRATCH" "$WORK"

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A fresh copy of the demo medium in $WORK/$1.
medium() {
    rm -rf "${WORK:?}/$1"
    mkdir "$WORK/$1"
    cp -a "$DEMO_MEDIUM/." "$WORK/$1"
    echo "$WORK/$1"
}

# lumotool pack $1 --into $2 [more]; its output in $OUT and $ERR, its exit status in $RC.
pack_into() {
    local from=$1 to=$2
    shift 2
    "$LUMOTOOL" pack "$from" --into "$to" "$@" >"$WORK/out" 2>"$WORK/err"
    RC=$?
    OUT=$(<"$WORK/out")
    ERR=$(<"$WORK/err")
}

# A condition of several tests, in the caller's variables.
holds() { eval "$1"; }
same() { cmp -s "$1" "$2"; }
says() { grep -qF -- "$2" <<<"$1"; }
no_temporaries() { [[ -z "$(find "$1" -name '.lumora-*' 2>/dev/null)" ]]; }

# Overwrites the first letter of a menu's caption in place: same size, a new time.
change_caption() {
    printf '%s' "$2" | dd of="$1" bs=1 seek="$(head -n 1 "$1" | wc -c)" count=1 conv=notrunc status=none
}

stale_files_are_copied() {
    local m s seconds
    m=$(medium stale) s="$WORK/stale-stick"
    pack_into "$m" "$s"
    check "a first --into copies the medium" [ "$RC" = 0 ]
    seconds=$(stat -c %Y "$m/lumorun/lumorun.ini")
    change_caption "$m/lumorun/lumorun.ini" K
    touch -d "@$((seconds + 1))" "$m/lumorun/lumorun.ini"
    pack_into "$m" "$s"
    check "a menu changed at the same size a second later is copied" same "$m/lumorun/lumorun.ini" "$s/lumorun/lumorun.ini"
    check "and counted as one copied, replacing the old one" says "$OUT" "1 of"
    check "  ... (the summary says what it replaced)" says "$OUT" "1 of them replacing"
    change_caption "$m/lumorun/lumorun.ini" J
    touch -d "@$((seconds + 1)).000000001" "$m/lumorun/lumorun.ini"
    pack_into "$m" "$s"
    check "a change one nanosecond later is copied too" same "$m/lumorun/lumorun.ini" "$s/lumorun/lumorun.ini"
    pack_into "$m" "$s"
    check "then nothing is copied" says "$OUT" ": 0 of"

    printf 'A newer, different readme on the stick.\r\n' >"$s/docs/readme.txt"
    touch -d '+1 hour' "$s/docs/readme.txt"
    pack_into "$m" "$s"
    check "a newer, different file on the stick is replaced by the medium's" same "$m/docs/readme.txt" "$s/docs/readme.txt"
    check "  ... and counted as replaced" says "$OUT" "1 of them replacing"
}

leftovers_are_listed_or_removed() {
    local m s
    m=$(medium leftover) s="$WORK/leftover-stick"
    pack_into "$m" "$s"
    mkdir -p "$s/old photos"
    echo mine >"$s/old photos/one.jpg"
    echo mine >"$s/lumorun/lumo_09.ini"
    pack_into "$m" "$s"
    check "files the medium does not have stay on the stick" holds '[ -f "$s/old photos/one.jpg" ] && [ -f "$s/lumorun/lumo_09.ini" ]'
    check "  ... and are listed" says "$OUT" "  lumorun/lumo_09.ini"
    check "  ... folders with a slash" says "$OUT" "  old photos/"
    pack_into "$m" "$s" --delete
    check "--delete removes them" holds '[ "$RC" = 0 ] && [ ! -e "$s/old photos" ] && [ ! -e "$s/lumorun/lumo_09.ini" ]'
    check "  ... and says what it removed" says "$OUT" "  old photos/"
    mkdir -p "$s/source"
    cp -a "$m" "$s/source/medium"
    "$LUMOTOOL" pack "$s/source/medium" --into "$s" --delete >/dev/null 2>"$WORK/err"
    RC=$?
    check "--delete refuses a folder that holds the medium" holds '[ "$RC" = 2 ] && [ -f "$s/source/medium/autorun.inf" ]'
    check "  ... saying why" says "$(<"$WORK/err")" "--delete would remove it"
    check "--delete belongs to --into only" [ "$("$LUMOTOOL" pack "$m" -o "$WORK/x.iso" --delete 2>/dev/null; echo $?)" = 2 ]
}

names_are_copied_byte_for_byte() {
    local m s files
    m=$(medium names) s="$WORK/names-stick"
    printf 'latin-1\r\n' >"$m/docs/"$'caf\xe9.txt'
    pack_into "$m" "$s" --json
    check "a name that is not UTF-8 is copied byte for byte" same "$m/docs/"$'caf\xe9.txt' "$s/docs/"$'caf\xe9.txt'
    files=$(find "$s" -type f | wc -l)
    check "the count is what was copied" says "$OUT" "\"files\":$files,"
}

a_name_the_stick_cannot_hold_fails() {
    local m s
    m=$(medium badname) s="$WORK/badname-stick"
    printf 'latin-1\r\n' >"$m/"$'!caf\xe9.txt' # the first file the copy names
    # What FAT answers for a name it cannot hold.
    strace -f -o /dev/null -e trace=rename,renameat,renameat2,link,linkat \
        -e inject=rename,renameat,renameat2,link,linkat:error=EINVAL \
        "$LUMOTOOL" pack "$m" --into "$s" >"$WORK/out" 2>"$WORK/err"
    RC=$?
    check "a name the stick cannot hold fails the pack" [ "$RC" = 1 ]
    check "  ... naming it" says "$(<"$WORK/err")" '!caf\xe9.txt'
    check "  ... with no count of files copied" [ ! -s "$WORK/out" ]
    check "  ... and no temporary file left" no_temporaries "$s"
}

links_on_the_stick_are_replaced() {
    local m s outside="$WORK/outside"
    m=$(medium links) s="$WORK/links-stick"
    rm -rf "$outside"
    mkdir -p "$outside/dir" "$s/lumorun"
    echo victim >"$outside/victim.ini"
    ln -s "$outside/dir" "$s/docs"
    ln -s "$outside/victim.ini" "$s/lumorun/lumorun.ini"
    pack_into "$m" "$s"
    check "pack --into a stick with links succeeds" [ "$RC" = 0 ]
    check "nothing is written through a linked folder" [ -z "$(ls -A "$outside/dir")" ]
    check "nothing is written through a linked file" [ "$(cat "$outside/victim.ini")" = victim ]
    check "the links are replaced by the medium's folder and file" holds '[ ! -L "$s/docs" ] && [ -d "$s/docs" ] &&
        [ ! -L "$s/lumorun/lumorun.ini" ] && same "$m/lumorun/lumorun.ini" "$s/lumorun/lumorun.ini"'
}

# How many times lumotool reads a folder's entries; a listing of a folder of 2,000 names takes a
# few calls.
listing_calls() {
    strace -f -c -o "$WORK/calls" -e trace=getdents64 "$LUMOTOOL" pack "$1" --into "$2" >/dev/null 2>&1
    awk '$NF == "getdents64" { print $4 }' "$WORK/calls"
}

each_folder_is_listed_once() {
    local m s first again
    m=$(medium many) s="$WORK/many-stick"
    mkdir "$m/docs/many"
    (cd "$m/docs/many" && for i in $(seq 2000); do echo "$i" >"f$i.txt"; done)
    first=$(listing_calls "$m" "$s")
    check "2,000 files copied into one folder: the folders are listed once each ($first calls)" holds '[ "${first:-0}" -gt 0 ] && [ "$first" -lt 100 ]'
    again=$(listing_calls "$m" "$s")
    check "and as few when all are in place ($again calls)" holds '[ "${again:-0}" -gt 0 ] && [ "$again" -lt 100 ]'
    check "  ... all 2,000 there" [ "$(find "$s/docs/many" -type f | wc -l)" = 2000 ]
}

as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$WORK" "$@"
}

unreadable_files_fail() {
    local m what s
    m=$(medium unreadable)
    mkdir -p "$m/docs/private"
    echo secret >"$m/docs/private/note.txt"
    chmod -R a+rX "$m"
    for what in docs/private/note.txt docs/private; do
        s="$WORK/unreadable-stick"
        rm -rf "$s"
        mkdir -m 1777 -p "$s"
        chmod 000 "$m/$what"
        as_nobody "$LUMOTOOL" pack "$m" --into "$s" >"$WORK/out" 2>"$WORK/err"
        RC=$?
        chmod 755 "$m/$what"
        check "an unreadable $what fails --into for a normal user" [ "$RC" = 1 ]
        check "  ... naming it" says "$(<"$WORK/err")" "$m/$what"
        check "  ... before anything is written" [ -z "$(ls -A "$s")" ]
    done
}

read_errors_fail() {
    local m s
    m=$(medium readerror) s="$WORK/readerror-stick"
    pack_into "$m" "$s"
    cp "$s/docs/readme.txt" "$WORK/old-readme"
    printf 'A new readme.\r\n' >"$m/docs/readme.txt"
    strace -f -o /dev/null -P "$m/docs/readme.txt" -e trace=read,copy_file_range \
        -e inject=read,copy_file_range:error=EIO \
        "$LUMOTOOL" pack "$m" --into "$s" >"$WORK/out" 2>"$WORK/err"
    RC=$?
    check "a read error fails --into" [ "$RC" = 1 ]
    check "  ... naming the file" says "$(<"$WORK/err")" "$m/docs/readme.txt"
    check "  ... and the stick keeps its old file whole" same "$WORK/old-readme" "$s/docs/readme.txt"
    check "  ... with no temporary file left" no_temporaries "$s"
}

# True while process $1 is held in a read (or a copy) of the file $2.
reading_readme() {
    local call descriptor
    [[ -n "$1" ]] && read -r call descriptor _ 2>/dev/null <"/proc/$1/syscall" || return 1
    # read is system call 0, copy_file_range 326 (x86-64); the first argument is the file read
    [[ "$call" == 0 || "$call" == 326 ]] && [[ "$(readlink "/proc/$1/fd/$((descriptor))")" == "$2" ]]
}

# The first read of the readme (or the kernel's copy of it) waits two seconds in strace; meanwhile
# the file changes.
changed_while_read_fails() {
    local m s tracer tracee tries=100
    m=$(medium changed) s="$WORK/changed-stick"
    strace -f -o /dev/null -P "$m/docs/readme.txt" -e trace=read,copy_file_range \
        -e inject=read,copy_file_range:delay_enter=2000000:when=1 \
        "$LUMOTOOL" pack "$m" --into "$s" >"$WORK/out" 2>"$WORK/err" &
    tracer=$!
    while ((tries-- > 0)); do
        tracee=$(pgrep -P "$tracer" | head -n 1)
        reading_readme "$tracee" "$m/docs/readme.txt" && break
        sleep 0.05
    done
    printf 'Changed while packed.\r\n' >>"$m/docs/readme.txt"
    wait "$tracer"
    RC=$?
    check "a file that changes while it is read fails --into" [ "$RC" = 1 ]
    check "  ... naming it" says "$(<"$WORK/err")" "$m/docs/readme.txt changed"
    check "  ... and it is not on the stick" [ ! -e "$s/docs/readme.txt" ]
}

# True while a thread of process $1 waits in syncfs (system call 306 on x86-64).
in_syncfs() {
    local task call
    [[ -n "$1" ]] || return 1
    for task in /proc/"$1"/task/*; do
        read -r call _ 2>/dev/null <"$task/syscall" && [[ "$call" == 306 ]] && return 0
    done
    return 1
}

# Killed while its files wait for the write-out to the stick (strace holds syncfs back): the
# stick keeps its old file whole, and the next run leaves no temporary file.
a_kill_leaves_the_old_file_whole() {
    local m s tracer tracee tries=100
    m=$(medium killed) s="$WORK/killed-stick"
    pack_into "$m" "$s"
    cp "$s/docs/readme.txt" "$WORK/old-readme"
    printf 'A new readme, longer than the old one.\r\n' >"$m/docs/readme.txt"
    printf 'A new menu.\r\n' >"$m/lumorun/new.txt"
    strace -f -o /dev/null -e trace=syncfs -e inject=syncfs:delay_enter=10000000 \
        "$LUMOTOOL" pack "$m" --into "$s" >/dev/null 2>&1 &
    tracer=$!
    while ((tries-- > 0)); do
        tracee=$(pgrep -P "$tracer" | head -n 1)
        in_syncfs "$tracee" && break
        sleep 0.05
    done
    check "the pack waits in the write-out" in_syncfs "$tracee"
    kill -KILL "$tracee" 2>/dev/null
    wait "$tracer" 2>/dev/null
    check "killed then, the stick keeps the old file whole" same "$WORK/old-readme" "$s/docs/readme.txt"
    check "  ... and has no cut new one" [ ! -e "$s/lumorun/new.txt" ]
    pack_into "$m" "$s"
    check "the next run copies both" holds 'same "$m/docs/readme.txt" "$s/docs/readme.txt" && same "$m/lumorun/new.txt" "$s/lumorun/new.txt"'
    check "  ... and removes the temporary file the kill left" no_temporaries "$s"
}

stale_files_are_copied
leftovers_are_listed_or_removed
names_are_copied_byte_for_byte
a_name_the_stick_cannot_hold_fails
links_on_the_stick_are_replaced
each_folder_is_listed_once
unreadable_files_fail
read_errors_fail
changed_while_read_fails
a_kill_leaves_the_old_file_whole

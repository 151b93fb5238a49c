#!/usr/bin/env bash
# Each manual page says what its program's --help says: the synopsis lines are the usage lines,
# "--help | --version" is there when --help offers them, every option of the usage is an entry
# under OPTIONS, and every entry there is an option or operand of the usage.
# manpages.sh PROGRAM... (the built programs; each page is packaging/man/NAME.1.scd).
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pages="$here/../../packaging/man"
export QT_QPA_PLATFORM=offscreen
failed=0

fail() {
    echo "FAIL $1"
    failed=1
}

# The lines of a page's section, "# SYNOPSIS" to the next heading.
section() {
    awk -v want="# $2" '/^# / { inside = ($0 == want); next } inside' "$1"
}

# scdoc markup dropped: *bold*, _underline_, "\" escapes; spaces made single.
plain() {
    perl -pe 's/\\(.)|[*_]/defined $1 ? $1 : ""/ge; s/\s+/ /g; s/^ | $//g; $_ .= "\n"'
}

# The options named in text: -o, --twipp, ...
options_in() {
    grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*' | sed -E 's/^[^-]*//' | sort -u
}

compare_page() {
    local program=$1 name page help usage synopsis entries option before=$failed
    failed=0
    name=$(basename "$program")
    page="$pages/$name.1.scd"
    [[ -f "$page" ]] || { fail "$name: no manual page $page"; return; }
    if ! help=$("$program" --help 2>&1); then
        fail "$name: --help did not exit with 0"
        return
    fi
    usage=$(printf '%s\n' "$help" | sed -n -e 's/^usage: //p' -e "s/^ \+\($name\( \|$\)\)/\1/p" | plain)
    synopsis=$(section "$page" SYNOPSIS | plain | grep -v '^$' | grep -vx "$name --help | --version")
    if [[ "$usage" != "$synopsis" ]]; then
        fail "$name: the synopsis of the manual page is not the usage of --help"
        diff <(printf '%s\n' "$usage") <(printf '%s\n' "$synopsis") | sed -n 's/^</  --help: /p; s/^>/  manual: /p'
    fi
    if printf '%s\n' "$help" | grep -q -- '--help, --version'; then
        section "$page" SYNOPSIS | plain | grep -qx "$name --help | --version" ||
            fail "$name: the synopsis lacks \"$name --help | --version\""
        usage+=$'\n--help --version'
    fi
    # The entries under OPTIONS: the lines that begin with markup, not with a tab.
    entries=$(section "$page" OPTIONS | grep -E '^[*_]' | plain)
    for option in $(printf '%s\n' "$usage" | options_in); do
        printf '%s\n' "$entries" | options_in | grep -qx -- "$option" ||
            fail "$name: $option of --help has no entry under OPTIONS"
    done
    for option in $(printf '%s\n' "$entries" | options_in); do
        printf '%s\n' "$usage" | options_in | grep -qx -- "$option" ||
            fail "$name: $option under OPTIONS is not in --help"
    done
    for operand in $(printf '%s\n' "$entries" | grep -oE '^[A-Z][A-Z.]*([^a-z-]|$)' | grep -oE '[A-Z.]+'); do
        printf '%s\n' "$usage" | grep -qw -- "$operand" ||
            fail "$name: the operand $operand under OPTIONS is not in --help"
    done
    ((failed)) || echo "PASS $name"
    ((failed |= before))
}

for program in "$@"; do
    compare_page "$program"
done
exit $failed

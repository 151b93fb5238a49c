#!/usr/bin/env bash
# Runs a Windows program under 32-bit Wine in a prefix of its own, made on first use:
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# Wine ends every output line with CR LF; the CRs are dropped, so the output reads as a native one.
# The exit status is the program's.
set -uo pipefail

prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
# Keeps Wine from writing menu entries for its own programs into the user's desktop folders.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

make_prefix() {
    mkdir -p "$prefix"
    wineboot -i >/dev/null 2>&1
    # The registry is complete only once the server that wrote it has ended.
    wineserver -w
}

# Two runs that start together must not both make the prefix.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [[ ! -f "$prefix/system.reg" ]]; then
    make_prefix
fi
flock -u 9

wine "$@" 2>&1 | tr -d '\r'
exit "${PIPESTATUS[0]}"

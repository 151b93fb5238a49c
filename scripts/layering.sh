#!/usr/bin/env bash
# Checks that includes point down only: each C++ file includes its own folder and the folders its
# row below names, nothing above them. layering.sh [ROOT] (default: this source tree) prints each
# include that breaks a rule, as FILE:LINE, and exits non-zero when there is one.
#
# A new folder needs a row before its files pass; a folder found in no row is reported. A file
# belongs to the longest folder of the table its path begins with (editor/document/ before
# editor/), so a row for a subfolder narrows what its files may use.
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)

# folder            system headers  the folders it may include besides its own
layers='
core                std             -
platform            any             core
view                any             core
authoring           any             core platform view
medium              any             core platform view authoring
player              any             core platform view
win32               windows         core
x11                 x11             core
editor/document     any             core platform authoring medium
editor/dialogs      any             core platform view authoring medium editor/document
editor              any             core platform view authoring medium editor/document editor/dialogs
wizard/model        any             core platform authoring medium
wizard/art          any             -
wizard              any             core platform view authoring medium wizard/model wizard/art
demo                any             core platform view
tools               any             core platform view authoring medium player editor editor/document editor/dialogs wizard wizard/model wizard/art
bench               any             core platform view authoring medium player win32 x11 editor editor/document editor/dialogs wizard wizard/model wizard/art tests/support
tests/core          std-doctest     core tests/core tests/support
tests/win32         windows-doctest core win32 tests/core
tests/fuzz          std             core
tests/support       any             *
tests               any             *
'
# System headers: std is the C++ standard library alone (<vector>, <cstdint>: no folder, no
# extension), windows adds the Windows API's headers (<windows.h>), -doctest adds
# <doctest/doctest.h>; x11 adds the C library's and the X11, xcb, fontconfig, FreeType and
# PulseAudio headers, nothing of Qt or SDL; any is anything the folder's libraries bring.

cd "$root"
find . \( -path ./.git -o -path './build*' -o -path ./out \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
    sed 's|^\./||' | sort | xargs -r awk -v layers="$layers" '
function folder_of(path,    best, key) {
    best = ""
    for (key in headers)
        if (index(path, key "/") == 1 && length(key) > length(best))
            best = key
    return best
}
function normalised(path,    parts, n, i, out, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0) { --k; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; ++i) path = path (i > 1 ? "/" : "") out[i]
    return path
}
function dirname(path) {
    return sub(/\/[^\/]*$/, "", path) ? path : ""
}
function allows(folder, target,    names, n, i) {
    if (target == folder) return 1
    n = split(may[folder], names, " ")
    for (i = 1; i <= n; ++i)
        if (names[i] == target || names[i] == "*") return 1
    return 0
}
function system_allowed(kind, header) {
    if (kind == "any") return 1
    if (header ~ /^[a-z_]+$/) return 1
    if (kind ~ /-doctest$/ && header == "doctest/doctest.h") return 1
    if (kind ~ /^windows/ && header ~ /^[a-z0-9_]+\.h$/) return 1
    if (kind == "x11" && header ~ /^((X11|xcb|fontconfig|freetype|sys|pulse)\/)?[A-Za-z0-9_]+\.h$/) return 1
    return 0
}
function fault(text) {
    print FILENAME ":" FNR ": " text
    ++faults
}
BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; ++i) {
        if ((m = split(rows[i], cells, " ")) < 3) continue
        headers[cells[1]] = cells[2]
        may[cells[1]] = ""
        for (j = 3; j <= m; ++j)
            if (cells[j] != "-") may[cells[1]] = may[cells[1]] " " cells[j]
    }
}
FNR == 1 {
    here = folder_of(FILENAME)
    if (here == "") {
        print FILENAME ": its folder " dirname(FILENAME) "/ has no row in scripts/layering.sh"
        ++faults
        nextfile
    }
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    if (included !~ /\//)
        next # beside the including file
    path = included ~ /^\.\.?\// ? normalised(dirname(FILENAME) "/" included) : normalised(included)
    target = folder_of(path)
    if (target == "")
        fault("#include \"" included "\": " path " lies in no folder of the table")
    else if (!allows(here, target))
        fault("#include \"" included "\": " here "/ may not include " target "/")
    next
}
/^[ \t]*#[ \t]*include[ \t]*</ {
    header = $0
    sub(/^[^<]*</, "", header)
    sub(/>.*$/, "", header)
    if (!system_allowed(headers[here], header))
        fault("#include <" header ">: " here "/ includes only " headers[here] " system headers")
}
END { exit faults > 0 }
' || {
    echo "layering: an include above its folder (the table is in scripts/layering.sh)" >&2
    exit 1
}

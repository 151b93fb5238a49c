#!/usr/bin/env bash
# scripts/layering.sh on small trees: each include that points up is found, with its place; what
# points down, beside itself or to a folder the table allows passes; and this source tree passes.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$repo/scripts/layering.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect NAME PASS|FAIL EXPECTED-OUTPUT FILE=LINE...: a tree of those files, checked.
expect() {
    local name=$1 verdict=$2 wanted=$3 tree="$scratch/$1" entry out status
    shift 3
    for entry in "$@"; do
        mkdir -p "$(dirname "$tree/${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >>"$tree/${entry%%=*}"
    done
    out=$(bash "$check" "$tree" 2>&1)
    status=$?
    if [[ $verdict == PASS && $status -ne 0 ]] || [[ $verdict == FAIL && $status -eq 0 ]] ||
        [[ $out != *"$wanted"* ]]; then
        echo "FAIL $name: status $status, output:"
        echo "$out"
        failed=1
    else
        echo "PASS $name"
    fi
}

expect core-on-platform FAIL 'core/a.h:2: #include "platform/b.h": core/ may not include platform/' \
    'core/a.h=#pragma once' 'core/a.h=#include "platform/b.h"' 'platform/b.h=#pragma once'
expect core-on-qt FAIL 'core/a.cpp:1: #include <QString>: core/ includes only std system headers' \
    'core/a.cpp=#include <QString>'
expect core-on-posix FAIL 'core/a.cpp:2: #include <unistd.h>' 'core/a.cpp=#include <vector>' \
    'core/a.cpp=#include <unistd.h>'
expect win32-on-qt FAIL 'win32/a.cpp:2: #include <QWidget>' 'win32/a.cpp=#include <windows.h>' \
    'win32/a.cpp=#include <QWidget>'
expect document-on-its-editor FAIL 'editor/document/a.h:1: #include "editor/b.h": editor/document/ may not include editor/' \
    'editor/document/a.h=#include "editor/b.h"' 'editor/b.h=#pragma once'
expect view-on-player FAIL 'view/a.cpp:1: #include "player/b.h": view/ may not include player/' \
    'view/a.cpp=#include "player/b.h"' 'player/b.h=#pragma once'
expect platform-on-view FAIL 'platform/a.cpp:1: #include "view/b.h": platform/ may not include view/' \
    'platform/a.cpp=#include "view/b.h"' 'view/b.h=#pragma once'
expect up-by-a-relative-path FAIL 'core/a.cpp:1: #include "../tools/b.h": core/ may not include tools/' \
    'core/a.cpp=#include "../tools/b.h"' 'tools/b.h=#pragma once'
expect a-folder-without-a-row FAIL 'gtk/a.cpp: its folder gtk/ has no row' 'gtk/a.cpp=#include "core/b.h"' \
    'core/b.h=#pragma once'
expect down-and-beside PASS '' 'core/a.h=#include <vector>' 'core/b.cpp=#include "a.h"' \
    'core/b.cpp=#include "core/a.h"' 'platform/c.cpp=#include "core/a.h"' 'platform/c.cpp=#include <QString>' \
    'editor/d.cpp=#include "editor/document/e.h"' 'editor/document/e.h=#include "authoring/f.h"' \
    'authoring/f.h=#include "view/g.h"' 'view/g.h=#include "core/a.h"' \
    'tests/win32/h.cpp=#include "../core/i.h"' 'tests/core/i.h=#include <doctest/doctest.h>' \
    'tests/player/j.cpp=#include "tools/k.h"' 'tools/k.h=#include "wizard/l.h"' 'wizard/l.h=#pragma once'

if out=$(bash "$check" "$repo" 2>&1); then
    echo "PASS this source tree"
else
    echo "FAIL this source tree:"
    echo "$out"
    failed=1
fi
exit $failed

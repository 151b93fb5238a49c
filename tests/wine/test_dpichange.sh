#!/usr/bin/env bash
# The menu window moved onto a monitor of another scale (the system's WM_DPICHANGED, sent by hand:
# Wine has one dpi for all its monitors): the window's unit test, run where it can make a window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

TESTS_EXE="$(dirname "$WINEPREFIX")/tests/win32/win32_tests.exe"
output=$(wine "$TESTS_EXE" -tc="*monitor of another dpi*" 2>&1 | tr -d '\r' || true)
echo "$output" >"$E2E_LOGS/dpichange.log"
if grep -q 'test cases: *1 | *1 passed' <<<"$output" && ! grep -q 'no window can be made' <<<"$output"; then
    pass "on a move to a monitor of another dpi the window, its buttons and its hit areas scale anew"
else
    fail "on a move to a monitor of another dpi the window, its buttons and its hit areas scale anew" \
        "see $E2E_LOGS/dpichange.log"
fi

#!/usr/bin/env bash
# Installs, builds and runs every suite: the unit tests, the same under ASan+UBSan, a minute of
# fuzzing of the menu reader, the end-to-end tests in a private X server, lumotool against hostile
# media, the Debian package and the installation, and the Windows build's tests under Wine. The
# last line sums them up as "N passed, N failed"; the exit status is non-zero when anything failed.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"

bash scripts/install-deps.sh

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumora-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The tests, PulseAudio and the desktop tools write below HOME and the runtime folder.
export HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export UBSAN_OPTIONS="print_stacktrace=1"

passed=0
failed=0
# The Windows build: the cross build that build/ makes for the demo's lumorun.exe (demo/CMakeLists.txt).
windows_tree=build/win32-player

tally() {
    passed=$((passed + $1))
    failed=$((failed + $2))
    echo "-- $3: $1 passed, $2 failed"
}

# Runs ctest in a build folder, a test per processor at once (the tests that share the sound
# server or a display take turns: RESOURCE_LOCK in tests/CMakeLists.txt), and adds its counts.
run_ctest() {
    local build_dir=$1 name=$2 log="$scratch/$2.log" total bad
    (cd "$build_dir" && ctest --output-on-failure -j "$(nproc)") 2>&1 | tee "$log" || true
    read -r bad total < <(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$log" |
        tail -n 1) || true
    if [[ -z "${total:-}" ]]; then
        tally 0 1 "$name (ctest gave no summary)"
    else
        tally $((total - bad)) "$bad" "$name"
    fi
}

unit_tests() {
    if bash scripts/build.sh build; then
        run_ctest build "unit tests"
    else
        tally 0 1 "build"
    fi
}

# The sanitizer build takes the Windows player that build/ has cross-built, for the tests that pack
# a medium with it, rather than building it again.
sanitized_tests() {
    local windows_player=(-DLUMORA_PREBUILT_WINDOWS_PLAYER=)
    if [[ -f "$windows_tree/win32/lumorun.exe" ]]; then
        windows_player=("-DLUMORA_PREBUILT_WINDOWS_PLAYER=$repo/$windows_tree/win32/lumorun.exe")
    fi
    if bash scripts/build.sh build-asan -DLUMORA_SANITIZE=ON "${windows_player[@]}"; then
        run_ctest build-asan "unit tests under ASan+UBSan"
    else
        tally 0 1 "ASan+UBSan build"
    fi
}

# Runs a suite whose last line is "N passed, N failed" and adds its counts: run_suite NAME SCRIPT ARGS...
run_suite() {
    local name=$1 log="$scratch/$(basename "$(dirname "$2")").log" summary
    shift
    bash "$@" 2>&1 | tee "$log" || true
    summary=$(tail -n 1 "$log")
    if [[ "$summary" =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
        tally "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$name"
    else
        tally 0 1 "$name (no summary)"
    fi
}

# Runs a doctest binary of the Windows build under Wine; each test case counts.
run_doctest_under_wine() {
    local exe=$1 name=$2 log="$scratch/$(basename "$1").log" summary
    bash scripts/wine-run.sh "$windows_tree/wineprefix" "$exe" 2>&1 | tee "$log" || true
    summary=$(sed -n 's/^\[doctest\] test cases: *[0-9]* | *\([0-9]*\) passed | *\([0-9]*\) failed.*/\1 \2/p' \
        "$log" | tail -n 1)
    if [[ -n "$summary" ]]; then
        tally ${summary% *} ${summary#* } "$name"
    else
        tally 0 1 "$name (no summary)"
    fi
}

# The 32-bit Windows build (the core, lumorun.exe and their tests) under Wine in a fresh prefix:
# the doctest binaries, then the player itself in a private X server: its window beside lumotool's
# picture of the same menu, hover, keys, commands and sounds. Needs build/ for lumotool. The tree
# is the one build/ cross-builds the demo's lumorun.exe in, so the player tested is the player on
# the demo medium and in the package, built once; here it gets its tests and fixtures too.
windows_tests() {
    if [[ ! -f "$windows_tree/CMakeCache.txt" ]] &&
        ! cmake -S . -B "$windows_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-i686.cmake"; then
        tally 0 1 "Windows build"
        return
    fi
    if ! cmake --build "$windows_tree"; then
        tally 0 1 "Windows build"
        return
    fi
    rm -rf "$windows_tree/wineprefix"
    run_doctest_under_wine "$windows_tree/tests/core/core_tests.exe" "core tests under Wine"
    run_doctest_under_wine "$windows_tree/tests/win32/win32_tests.exe" "Windows player's parts under Wine"
    run_suite "Windows player under Wine" tests/wine/run.sh "$windows_tree" build
}

fuzzing() {
    local corpus="$scratch/corpus"
    mkdir -p "$corpus"
    cp -r tests/fuzz/corpus/. "$corpus/" 2>/dev/null || true
    if ! cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DLUMORA_FUZZ=ON -DLUMORA_SANITIZE=ON || ! cmake --build build-fuzz --target fuzz_menureader; then
        tally 0 1 "fuzzer build"
        return
    fi
    if build-fuzz/tests/fuzz/fuzz_menureader -max_total_time=60 -artifact_prefix="$scratch/" "$corpus" \
        >"$scratch/fuzz.log" 2>&1; then
        tally 1 0 "fuzzing the menu reader"
    else
        tail -n 40 "$scratch/fuzz.log"
        tally 0 1 "fuzzing the menu reader"
    fi
}

end_to_end() {
    run_suite "end-to-end tests" tests/e2e/run.sh build
}

# lumotool's pack and make against hostile media and targets (tests/medium/, each test_*.sh):
# devices, pipes, faults injected by strace, another user's rights. Needs build/.
medium_tests() {
    run_suite "hostile media" tests/medium/run.sh build
}

# The Debian package built into build/, then installed, checked and removed again; the same
# checks on `cmake --install` into a temporary prefix.
package_tests() {
    if ! bash scripts/package.sh build >"$scratch/package-build.log" 2>&1; then
        tail -n 40 "$scratch/package-build.log"
        tally 0 1 "Debian package build"
        return
    fi
    run_suite "installation and package" tests/package/run.sh build
}

# Every C++ file git knows follows the house format.
format_check() {
    local off
    off=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror 2>&1 | grep -c 'error:' || true)
    if [[ $off -eq 0 ]]; then
        tally 1 0 "house format"
    else
        git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror 2>&1 | grep 'error:' | head -n 20
        tally 0 1 "house format ($off places off it)"
    fi
}

# Includes point down only, as scripts/layering.sh's table allows.
layering_check() {
    if bash scripts/layering.sh; then
        tally 1 0 "layering of the folders"
    else
        tally 0 1 "layering of the folders"
    fi
}

format_check
layering_check
unit_tests
sanitized_tests
fuzzing
end_to_end
medium_tests
package_tests
windows_tests

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

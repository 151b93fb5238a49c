#!/usr/bin/env bash
# lumorun.exe's start-up under Wine against a floor: a bare Win32 window showing the same bitmap
# (bench/win32/bare_window.cpp). Alternating runs in a private X server with a window manager;
# prints the medians of the time from process start to the first painted frame and of the peak
# memory (the Wine process's peak resident set, which holds the program's working set), their
# ratios against the targets, and the executable's size. As for the Linux player, the time is
# judged against the bare window, the memory against the bare window that also plays the start
# sound through PlaySoundW (the sound system's libraries are the same for both). With --busy,
# stress-ng keeps four cores busy and Wine, the X server and the probe run on those cores.
#   startup-win32.sh BUILDDIR [RUNS] [--busy]
# BUILDDIR is a build with mingw-w64: it holds the demo medium with lumorun.exe on it, the floor
# built beside the player (win32-player/bench/win32/bare_window.exe) and the probe
# bench_firstframe. Everything the run writes (a copy of the medium, the Wine prefix) lies below
# a scratch folder of its own, removed at the end.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native=$(cd "${1:?usage: startup-win32.sh BUILDDIR [RUNS] [--busy]}" && pwd)
runs=${2:-10}
busy=${3:-}
player="$native/demo-medium/lumorun/lumorun.exe"
bare="$native/win32-player/bench/win32/bare_window.exe"
probe="$native/bench/bench_firstframe"
for built in "$player" "$bare" "$probe"; do
    [[ -f $built ]] || { echo "startup-win32: $built is not built (is mingw-w64 installed?)" >&2; exit 2; }
done

TIME_TARGET=1.15
MEMORY_TARGET=1.15
SIZE_TARGET_KB=400
# A spot of the bitmap that the player draws nothing over: right of the title, above the panel.
SPOT_X=450 SPOT_Y=60

source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
trap 'wineserver -k 2>/dev/null || true; e2e_teardown' EXIT
e2e_make_home
if [[ $busy == --busy ]]; then make_busy; fi
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
e2e_start_x
e2e_start_sound

# A copy of the demo medium as drive D:, the floor beside the player: both start from the same
# drive and folder, so Wine maps both executables and the bitmap the same way.
medium="$E2E_SCRATCH/medium"
cp -a "$native/demo-medium" "$medium"
cp "$bare" "$medium/lumorun/bare_window.exe"
bitmap="$medium/lumorun/back.bmp"
export WINEPREFIX="$E2E_SCRATCH/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p # one server for all runs, as a running Windows has one
ln -sfn "$medium" "$WINEPREFIX/dosdevices/d:"
# A first start fills Wine's caches for both programs alike.
timeout 10 wine 'D:\lumorun\bare_window.exe' 'D:\lumorun\back.bmp' >/dev/null 2>&1 || true
timeout 10 wine 'D:\lumorun\lumorun.exe' >/dev/null 2>&1 || true

find_spot "$bitmap"

PAUSE=0.5 # Wine, too, must forget the window before the next start
results="$E2E_SCRATCH/results"
mkdir -p "$results"

start_player() { measure "$results/player" wine 'D:\lumorun\lumorun.exe' 2>/dev/null; }
start_bare() { measure "$results/bare" wine 'D:\lumorun\bare_window.exe' 'D:\lumorun\back.bmp' 2>/dev/null; }
start_sound() {
    measure "$results/sound" wine 'D:\lumorun\bare_window.exe' 'D:\lumorun\back.bmp' 'D:\lumorun\start.wav' \
        2>/dev/null
}
rotated_runs start_player start_bare start_sound

if [[ $(wc -l <"$results/player") -ne $runs || $(wc -l <"$results/bare") -ne $runs ||
    $(wc -l <"$results/sound") -ne $runs ]]; then
    echo "startup-win32: some runs gave no first frame" >&2
    exit 1
fi

verdict=0
report lumorun.exe "first frame" ms 1 "$(median 1 "$results/player")" floor "$(median 1 "$results/bare")" \
    $TIME_TARGET || verdict=1
report lumorun.exe "peak memory" MB 1024 "$(median 2 "$results/player")" floor "$(median 2 "$results/sound")" \
    $MEMORY_TARGET || verdict=1
awk -v t="$(median 1 "$results/sound")" -v m="$(median 2 "$results/sound")" -v b="$(median 2 "$results/bare")" \
    'BEGIN { printf "reference  : the bare window with the start sound: first frame %.1f ms, peak %.1f MB (%.1f MB without)\n", t, m / 1024, b / 1024 }'
phases lumorun.exe "$results/player"
phases "bare window" "$results/bare"
size_kb=$(($(stat -c %s "$player") / 1024))
echo "executable : lumorun.exe $size_kb KB stripped (target $SIZE_TARGET_KB KB):" \
    "$([[ $size_kb -le $SIZE_TARGET_KB ]] && echo ok || echo over target);" \
    "bare window $(($(stat -c %s "$bare") / 1024)) KB"
echo "load $(cut -d" " -f1-4 /proc/loadavg)"
exit $verdict

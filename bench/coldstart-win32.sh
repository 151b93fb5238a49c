#!/usr/bin/env bash
# lumorun.exe's cold start under Wine from a CD near the drive's limit: a copy of the demo medium,
# with the bare Win32 window (bench/win32/bare_window.cpp) beside lumorun.exe in its program
# directory, packed into an image, served by the model of a 52x drive (bench_cdmodel) and mounted
# through fuseiso as drive D:. The player and the bare window showing the same bitmap start in
# turn from D:, each from the disc put in anew; both executables are read from the disc too.
# Prints the medians of the time to the first frame and of the bytes read and the seeks made
# before it, the ratio of the first frames, and exits 1 when the ratio or the player's seeks are
# over target. Writes only below a scratch folder (the Wine prefix too).
#   coldstart-win32.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]
# BUILDDIR is a build with mingw-w64: the demo medium with lumorun.exe on it, the floor built
# beside the player (win32-player/bench/win32/bare_window.exe), lumotool, the drive model and
# the probe bench_firstframe.
set -euo pipefail

usage="usage: coldstart-win32.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
source "$repo/bench/cdmodel/drive.sh"
cd_read_arguments "$usage" "$@"
bare="$build_dir/win32-player/bench/win32/bare_window.exe"
SPOT_X=450 SPOT_Y=60
for built in "$build_dir/demo-medium/lumorun/lumorun.exe" "$bare"; do
    [[ -f $built ]] || { echo "coldstart-win32: $built is not built (is mingw-w64 installed?)" >&2; exit 2; }
done

cd_check_tools
e2e_make_home
scratch="$E2E_SCRATCH/coldstart"
results="$scratch/results"
mkdir -p "$results"
cd_prepare
trap 'wineserver -k 2>/dev/null || true; cd_unmount_all; e2e_teardown' EXIT

medium="$scratch/medium"
cp -a "$build_dir/demo-medium" "$medium"
cp "$bare" "$medium/lumorun/bare_window.exe"
"$lumotool" pack "$medium" -o "$scratch/demo.iso" >/dev/null

if ((busy)); then cd_make_busy; fi
e2e_start_x
e2e_start_sound
export WINEPREFIX="$scratch/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p # one server for all runs, as a running Windows has one
cd_start_drive "$scratch/demo.iso"
ln -sfn "$disc" "$WINEPREFIX/dosdevices/d:"
# A first start of each fills Wine's caches of its own files; the disc is put in anew after it.
cd_insert_disc
timeout 20 wine 'D:\lumorun\bare_window.exe' 'D:\lumorun\back.bmp' >/dev/null 2>&1 || true
timeout 20 wine 'D:\lumorun\lumorun.exe' >/dev/null 2>&1 || true

find_spot "$medium/lumorun/back.bmp"
PAUSE=0.5 # Wine, too, must forget the window before the next start
start_player() { cd_cold_start "$results/player" wine 'D:\lumorun\lumorun.exe' 2>/dev/null; }
start_bare() { cd_cold_start "$results/bare" wine 'D:\lumorun\bare_window.exe' 'D:\lumorun\back.bmp' 2>/dev/null; }
rotated_runs start_player start_bare

[[ -z ${COLDSTART_READS:-} ]] || cp "$results/player.reads" "$results/bare.reads" "$scratch/demo.iso" "$COLDSTART_READS"
cd_report lumorun.exe "$results/player" "$results/bare"

#!/usr/bin/env bash
# lumorun-x11's cold start from a CD near the drive's limit: a copy of the demo medium, with the
# bare X11 window (bench_barex11window) beside lumorun-x11 in its program directory, packed into
# an image, served by the model of a 52x drive (bench_cdmodel) and mounted through fuseiso. The
# player and the bare window showing the same bitmap start in turn from the disc, each from the
# disc put in anew; both executables are read from the disc too, as a medium's player is (the
# system's libraries are not: they lie on the machine's own disk). Prints the medians of the time
# to the first frame and of the bytes read and the seeks made before it, the ratio of the first
# frames, and exits 1 when the ratio or the player's seeks are over target.
#   coldstart-x11.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]
# The player is the demo medium's lumorun/lumorun-x11, else BUILDDIR/x11/lumorun-x11; exits 2
# when there is neither. COLDSTART_READS=FOLDER keeps each start's reads and the image there.
set -euo pipefail

usage="usage: coldstart-x11.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
source "$repo/bench/cdmodel/drive.sh"
cd_read_arguments "$usage" "$@"
bare="$build_dir/bench/bench_barex11window"
player="$build_dir/demo-medium/lumorun/lumorun-x11"
[[ -x $player ]] || player="$build_dir/x11/lumorun-x11"
if [[ ! -x $player ]]; then
    echo "coldstart-x11: lumorun-x11 not built ($build_dir/x11/lumorun-x11)" >&2
    exit 2
fi
[[ -x $bare ]] || { echo "coldstart-x11: $bare is not built" >&2; exit 2; }
# A spot of the bitmap that the player draws nothing over: right of the title, above the panel.
SPOT_X=450 SPOT_Y=60

cd_check_tools
unset QT_QPA_PLATFORM
e2e_make_home
scratch="$E2E_SCRATCH/coldstart"
results="$scratch/results"
mkdir -p "$results"
cd_prepare
trap 'cd_unmount_all; e2e_teardown' EXIT

medium="$scratch/medium"
cp -a "$build_dir/demo-medium" "$medium"
cp "$player" "$medium/lumorun/lumorun-x11"
cp "$bare" "$medium/lumorun/bench_barex11window"
"$lumotool" pack "$medium" -o "$scratch/demo.iso" >/dev/null

if ((busy)); then cd_make_busy; fi
e2e_start_x
e2e_start_sound
cd_start_drive "$scratch/demo.iso"
find_spot "$medium/lumorun/back.bmp"

start_player() { cd_cold_start "$results/player" "$disc/lumorun/lumorun-x11"; }
start_bare() { cd_cold_start "$results/bare" "$disc/lumorun/bench_barex11window" "$disc/lumorun/back.bmp"; }
rotated_runs start_player start_bare

[[ -z ${COLDSTART_READS:-} ]] || cp "$results/player.reads" "$results/bare.reads" "$scratch/demo.iso" "$COLDSTART_READS"
cd_report lumorun-x11 "$results/player" "$results/bare"

#!/usr/bin/env bash
# A cold start from a CD near the drive's limit: the demo medium packed into an image, served by a
# model of a 52x drive (bench_cdmodel: 7.8 MB/s, 100 ms a seek, no page cache) and mounted through
# fuseiso, a reader we did not write. The player and a bare window showing the same bitmap from
# the same disc start in turn, each from the disc put in anew (nothing of it in any cache). Prints
# the medians of the time to the first frame and of the bytes read and the seeks made before it,
# the ratio of the first frames, and exits 1 when the ratio or the player's seeks are over target.
#   coldstart.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]
# --pack: the image is packed by that lumotool instead of this build's (an older pack shows what
# the order of its files costs). COLDSTART_READS=FOLDER keeps each start's reads and the image
# there (bench/cdmodel/readmap.sh names what each read hit).
set -euo pipefail

usage="usage: coldstart.sh BUILDDIR [RUNS] [--busy] [--pack LUMOTOOL]"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
source "$repo/bench/cdmodel/drive.sh"
cd_read_arguments "$usage" "$@"
medium="$build_dir/demo-medium"
player="$build_dir/player/lumorun"
bare="$build_dir/bench/bench_barewindow"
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

"$lumotool" pack "$medium" -o "$scratch/demo.iso" >/dev/null
if ((busy)); then cd_make_busy; fi
e2e_start_x
e2e_start_sound
cd_start_drive "$scratch/demo.iso"
find_spot "$medium/lumorun/back.bmp"

start_player() { LUMORA_PROGRAM_DIR="$disc/lumorun" cd_cold_start "$results/player" "$player"; }
start_bare() { cd_cold_start "$results/bare" "$bare" "$disc/lumorun/back.bmp"; }
rotated_runs start_player start_bare

[[ -z ${COLDSTART_READS:-} ]] || cp "$results/player.reads" "$results/bare.reads" "$scratch/demo.iso" "$COLDSTART_READS"
cd_report lumorun "$results/player" "$results/bare"

#!/usr/bin/env bash
# The editor's two benchmarks in a private X server with a window manager, as an author runs the
# editor, each RUNS times; with --busy, stress-ng keeps four cores busy and the benchmarks, the X
# server and the window manager run on those same four cores, so all of them compete with it.
# Prints the machine's load beside each run and exits 1 when a run is over its target.
#   editor.sh BUILDDIR [RUNS] [--busy]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:?usage: editor.sh BUILDDIR [RUNS] [--busy]}" && pwd)
runs=${2:-3}
busy=${3:-}

source "$repo/tests/e2e/env.sh"
source "$repo/bench/lib.sh"
set_up_desktop "$busy"
e2e_start_x

verdict=0
for ((run = 1; run <= runs; run++)); do
    for bench in bench_editorlayout bench_editordrag; do
        echo "load $(cut -d" " -f1-4 /proc/loadavg)"
        "$build_dir/bench/$bench" || verdict=1
    done
done
exit $verdict

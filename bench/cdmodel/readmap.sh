#!/usr/bin/env bash
# The reads of cold starts read against the image they were served from: each start's reads
# (a COLDSTART_READS file, or the drive's whole log) in runs, a new run at each seek, each run
# named by what its blocks hold: a volume descriptor, a directory record of the Rock Ridge or the
# Joliet tree, a path table, a file. So a log tells which lookup or which file cost each seek.
#   readmap.sh IMAGE READS
# A line: milliseconds since the start (since the first read in a whole log), "seek" or "on" (read on from where the last read ended),
# the blocks, the reads and bytes of the run, how many reads of it the drive's buffer answered,
# and what lies there. "buffer" lines are reads the buffer answered that belong to no run.
set -euo pipefail

image=${1:?usage: readmap.sh IMAGE READS}
reads=${2:?usage: readmap.sh IMAGE READS}
block=2048

# One line "FIRST_BLOCK BLOCKS WHAT" for each part of the image we can name.
layout() {
    local at=16 kind size lsb msb tree
    while :; do
        kind=$(od -An -tu1 -j $((at * block)) -N1 "$image" | tr -d ' ')
        case $kind in
        1 | 2)
            size=$(od -An -tu4 -j $((at * block + 132)) -N4 "$image" | tr -d ' ')
            lsb=$(od -An -tu4 -j $((at * block + 140)) -N4 "$image" | tr -d ' ')
            # The big-endian table's place, read byte by byte.
            msb=$(od -An -tu1 -j $((at * block + 148)) -N4 "$image" |
                awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
            tree=$([[ $kind == 1 ]] && echo "Rock Ridge" || echo "Joliet")
            echo "$at 1 volume descriptor ($tree tree)"
            echo "$lsb $(((size + block - 1) / block)) path table ($tree, little-endian)"
            echo "$msb $(((size + block - 1) / block)) path table ($tree, big-endian)"
            ;;
        255)
            echo "$at 1 volume descriptor (set terminator)"
            break
            ;;
        *) echo "$at 1 volume descriptor (type $kind)" ;;
        esac
        at=$((at + 1))
        ((at < 64)) || break
    done
    tree_records -R "Rock Ridge"
    tree_records -J "Joliet"
}

# The directory records of one tree, and with the Rock Ridge tree the files' data.
tree_records() {
    local option=$1 tree=$2
    isoinfo -l "$option" -i "$image" 2>/dev/null | awk -v tree="$tree" -v b=$block '
        /^Directory listing of / { dir = substr($0, 22); own = 1; next }
        /\[ *[0-9]+ [0-9]+\]/ {
            size = $5
            match($0, /\[ *[0-9]+ /); lba = substr($0, RSTART + 1, RLENGTH - 2) + 0
            name = substr($0, index($0, "]") + 3); sub(/ +$/, "", name)
            blocks = int((size + b - 1) / b)
            if (own) { printf "%d %d directory records of %s (%s)\n", lba, blocks, dir, tree; own = 0 }
            else if ($1 !~ /^d/ && tree == "Rock Ridge") printf "%d %d %s%s\n", lba, (blocks > 0 ? blocks : 1), dir, name
        }'
}

layout | sort -n -k1,1 -u >"${TMPDIR:-/tmp}/readmap.$$"
trap 'rm -f "${TMPDIR:-/tmp}/readmap.$$"' EXIT

awk -v b=$block -v map="${TMPDIR:-/tmp}/readmap.$$" '
    BEGIN {
        while ((getline line < map) > 0) {
            split(line, f, " "); n++; first[n] = f[1]; count[n] = f[2]
            what[n] = substr(line, length(f[1]) + length(f[2]) + 3)
        }
    }
    function named(from, to,    i, out) {
        out = ""
        for (i = 1; i <= n; i++)
            if (first[i] <= to && first[i] + (count[i] > 0 ? count[i] : 1) - 1 >= from)
                out = out (out == "" ? "" : ", ") what[i]
        return out == "" ? "nothing named (padding or a continuation area)" : out
    }
    function flush() {
        if (!open) return
        printf "  %7.1f ms  %-4s blocks %5d-%-5d %4d reads %8d bytes  buffer %3d  %s\n", (at - t0) * 1000,
            kind == "1" ? "seek" : "on", lo, hi, reads, bytes, buffered, named(lo, hi)
        open = 0
    }
    # A start line ("start at SECONDS, ...") sets the clock the runs are timed from.
    /^start/ { flush(); print; t0 = $3 + 0; next }
    {
        lo_now = int($2 / b); hi_now = int(($2 + $3 - 1) / b)
        if (!t0) t0 = $1
        if ($4 == "B") { if (open) buffered++; else printf "  %7.1f ms  buffer blocks %d-%d\n", ($1 - t0) * 1000, lo_now, hi_now; next }
        if (open && $4 == "0" && lo_now == hi + 1) { hi = hi_now; reads++; bytes += $3; next }
        flush()
        open = 1; at = $1; kind = $4; lo = lo_now; hi = hi_now; reads = 1; bytes = $3; buffered = 0
    }
    END { flush() }' "$reads"

#!/usr/bin/env bash
# Plays 50 runs in a row from home, by taps, and prints the memory held after the first, the tenth and the last, and
# the most; then what the live allocations hold at the same points, and how far that swings between the tenth and the
# last. The pages that the process holds creep up a little as the allocator's free space scatters; the live
# allocations show whether anything is really kept. The play driver does not rasterise, so this is the game's own
# memory, short of its pixels.
#
# usage: bench/runs.sh BUILD_DIR
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
{
  printf 'prepare game\nset mission 5\nset hero-level 30\nbegin\n'
  for _ in $(seq 50); do printf 'set energy 100\nbot run\nmemory\n'; done
} | "$1/playtest" >"$log"
grep '^memory' "$log" | awk '
  { now[NR] = $2; most = $6; heap[NR] = $9 }
  NR >= 10 { low = (NR == 10 || $9 < low) ? $9 : low; high = (NR == 10 || $9 > high) ? $9 : high }
  END { printf "memory after run 1: %.1f MiB, run 10: %.1f MiB, run %d: %.1f MiB; at most %.1f MiB (aim: no growth)\n",
               now[1], now[10], NR, now[NR], most
        printf "live allocations after run 1: %.2f MiB, run 10: %.2f MiB, run %d: %.2f MiB; from run 10 on, %.2f to %.2f MiB\n",
               heap[1], heap[10], NR, heap[NR], low, high }'

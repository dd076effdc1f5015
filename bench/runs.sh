#!/usr/bin/env bash
# Plays 50 runs in a row from home, by taps, and prints the memory held after the first, the tenth and the last, and
# the most. The play driver does not rasterise, so this is the game's own memory, short of its pixels.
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
  { now[NR] = $2; most = $6 }
  END { printf "memory after run 1: %.1f MiB, run 10: %.1f MiB, run %d: %.1f MiB; at most %.1f MiB (aim: no growth)\n",
               now[1], now[10], NR, now[NR], most }'

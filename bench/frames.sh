#!/usr/bin/env bash
# Plays every script of tests/play and prints, for each, its frames short of rasterising: the median, the 99th
# percentile and the slowest, the slowest frame that a tap ended (which opens most windows), and the most memory the
# player held. Then the same at the worst, and which fall short of 1 ms, 4 ms and 16 ms. Prints figures; it fails
# only if a script fails.
#
# usage: bench/frames.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
times=$(mktemp)
trap 'rm -f "$times"' EXIT

find tests/play -name '*.play' ! -path '*/developer/*' -print0 |
  ORVULAN_FRAME_TIMES=$times xargs -0 -P "$(nproc)" -I{} "$build/playtest" {} >/dev/null
find tests/play -path '*/developer/*' -name '*.play' -print0 |
  ORVULAN_FRAME_TIMES=$times xargs -0 -P "$(nproc)" -I{} "$build/playtest" --developer {} >/dev/null

echo "script                                        frames  median    p99  slowest  slowest tap  memory (MiB)"
sort -t$'\t' -k4 -n -r "$times" |
  awk -F'\t' '{ printf "%-44s %7d %7.3f %6.2f %8.2f %12.2f %6d   %s\n", $1, $2, $3, $4, $5, $6, $8, $7 }'
awk -F'\t' '
  { if ($3 > median) median = $3; if ($4 > p99) p99 = $4; if ($6 > tap) { tap = $6; tapped = $7 } if ($8 > memory) memory = $8
    if ($3 >= 1) slow_median++; if ($4 >= 4) slow_p99++; if ($6 > 16) slow_taps++ }
  END { printf "\nat the worst: median %.3f ms (aim: under 1), 99th percentile %.2f ms (aim: under 4)\n", median, p99
        printf "slowest frame ended by a tap: %.2f ms, on %s (aim: 16)\n", tap, tapped
        printf "most memory held by one script, without rasterising: %d MiB (aim: at most 250)\n", memory
        printf "scripts short of the aims: %d on the median, %d on the 99th percentile, %d on a tap\n", slow_median, slow_p99, slow_taps }' "$times"

#!/usr/bin/env bash
# Plays every script of tests/play in both languages and prints the frames of each screen short of rasterising, in
# processor time: for the start page, the home, the dungeon's floor and its fights, the median, 99th percentile and
# slowest frame of all the scripts together; then the slowest frames that a tap ended, which open the windows, and
# the scripts whose own frames on a screen fall short of 1 ms, 4 ms and 16 ms. Then it plays them again with every
# picture of the gallery drawn, and prints the most memory that one script held, with and without its pixels. Prints
# figures; it fails only if a script fails.
#
# usage: bench/frames.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each script as often as it runs in the tests: in both languages, with the developer tools in "developer".
play_all() {
  find tests/play -name '*.play' | sort | sed 'p' | sed 'n; s/^/zh /' | sed '/^zh /! s/^/en /' |
    ORVULAN_FRAME_TIMES=$1 xargs -P "$(nproc)" -L 1 bash -c '
      tools=(); [[ $2 != */developer/* ]] || tools=(--developer)
      exec "$0" --language "$1" "${tools[@]}" "$2"' "$build/playtest" >/dev/null
}
play_all "$work/frames"
ORVULAN_GALLERY=$work/gallery play_all "$work/drawn"

echo "screen      frames   median     p99  slowest (ms), in"
# Every frame of a screen, from all the scripts together.
awk -F'\t' '{ n = split($10, each, ","); for (i = 1; i <= n; i++) printf "%s\t%d\t%s\n", $2, each[i], $1 }' "$work/frames" |
  sort -t$'\t' -k1,1 -k2,2n | awk -F'\t' '
    function report() { printf "%-9s %8d %8.3f %7.2f %8.2f  %s\n", screen, n, frame[int(0.5 * (n - 1)) + 1] / 1000,
                               frame[int(0.99 * (n - 1)) + 1] / 1000, frame[n] / 1000, where }
    $1 != screen { if (n) report(); screen = $1; n = 0 }
    { frame[++n] = $2; where = $3 }
    END { if (n) report() }'
echo
echo "the slowest frames that a tap ended (ms), which open the windows:"
sort -t$'\t' -k7 -g -r "$work/frames" |
  awk -F'\t' '!seen[$8]++ && shown++ < 10 { printf "  %6.2f  %s, in %s\n", $7, $8, $1 }'
echo
awk -F'\t' '
  FILENAME ~ /drawn$/ { if ($9 > drawn) { drawn = $9; drawn_in = $1 } next }
  { if ($4 > median) median = $4; if ($5 > p99) p99 = $5; if ($7 > tap) { tap = $7; tapped = $8 }
    if ($9 > memory) memory = $9
    if ($4 >= 1 || $5 >= 4 || $7 > 16) short[$1 " on " $2] = sprintf("median %.3f, p99 %.2f, slowest tap %.2f ms", $4, $5, $7) }
  END { printf "at the worst, in any script on any screen: median %.3f ms (aim: under 1), 99th percentile %.2f ms (aim: under 4)\n", median, p99
        printf "slowest frame ended by a tap: %.2f ms, on %s (aim: 16)\n", tap, tapped
        printf "most memory held by one script: %d MiB without rasterising, %d MiB with its pictures drawn, in %s (aim: at most 250)\n", memory, drawn, drawn_in
        n = 0; for (s in short) n++
        printf "scripts short of the aims: %d\n", n
        for (s in short) printf "  %s: %s\n", s, short[s] }' "$work/frames" "$work/drawn"

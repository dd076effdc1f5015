#!/usr/bin/env bash
# Measures the real game in a window on a virtual X display, with SDL's software renderer: how soon the first frame
# shows, beside a bare window with the start page's largest picture; the memory on the start page and at home; and
# the share of a core that the start page takes while its cat breathes, and the still home and bag. Prints figures;
# it fails only if the game cannot be run.
#
# usage: xvfb-run bench/window.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
saves=$(mktemp -d) copy=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$saves" "$copy"' EXIT
cd /
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none
ticks=$(getconf CLK_TCK)

memory() { awk -v field="$2:" '$1 == field { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
still_share() {
  local before after
  before=$(cpu_ticks "$1")
  sleep 10
  after=$(cpu_ticks "$1")
  awk -v used=$((after - before)) -v ticks="$ticks" 'BEGIN { printf "%.2f", 100 * used / ticks / 10 }'
}
# Starts the command in the background, as $!, and sets `shown` to how many milliseconds later the window of that
# title showed a frame.
launch() {
  local title=$1 start
  start=$(date +%s%N)
  "${@:2}" >/dev/null &
  shown=$("$build/first_frame" "$title" "$start")
}

printf 'prepare game\nset mission 5\nbegin\n' | "$build/playtest" --saves "$saves" >/dev/null
# Where the pointer goes: the start page's box and button, and at home the bag, which covers all that moves there.
where() { "$build/playtest" --saves "$copy" <<<"${2:-}where $1"; }
cp -r "$saves/." "$copy"
agree=$(where StartPage/policy/checkButton) start_button=$(where StartPage/startButton)
bag=$(where HomePage/BotLine/Item $'begin\n')
click() {
  # shellcheck disable=SC2086  # the two coordinates are two words
  xdotool mousemove --window "$1" $2 sleep 0.2 click 1 sleep 0.2
}

for launch in 1 2 3; do
  launch 'Bare window' "$build/bare_window" "$build/assets/sprites/Start/sky.png" 540x960
  bare=$shown
  kill -TERM $!
  wait $! || true
  launch Orvulan "$build/orvulan" --saves "$saves" --size 540x960
  game=$!
  echo "first frame, launch $launch: $shown ms after launch (aim: 200); a bare SDL window with one picture: $bare ms"
  if ((launch == 3)); then
    sleep 3
    echo "start page: $(memory $game VmRSS) MiB held (aim: at most 60)"
    echo "start page, where the cat breathes and motes drift: $(still_share $game)% of a core"
    window=$(xdotool search --onlyvisible --name '^Orvulan$')
    click "$window" "$agree"
    click "$window" "$start_button"
    sleep 6
    echo "home: $(memory $game VmRSS) MiB held, at most $(memory $game VmHWM) MiB"
    echo "home, still: $(still_share $game)% of a core (aim: under 1)"
    click "$window" "$bag"
    sleep 2
    echo "the bag, still: $(still_share $game)% of a core (aim: under 1); at most $(memory $game VmHWM) MiB held"
  fi
  kill -TERM $game
  wait $game || true
done

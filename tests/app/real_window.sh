#!/usr/bin/env bash
# Opens the game on an X display, clicks through the start page with a real pointer, and ends it with SIGTERM.
set -euo pipefail
build=$1
saves=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT
cd /

refuses() {
  local message
  if message=$("$build/orvulan" --saves "$saves" "${@:2}" 2>&1) || [[ $message != *"$1"* ]]; then
    echo "expected a refusal that says \"$1\", got: $message"
    exit 1
  fi
}

click() {
  # shellcheck disable=SC2046  # the two coordinates are two words
  xdotool mousemove --window "$window" $("$build/playtest" <<<"where $1") sleep 0.2 click 1 sleep 0.2
}

echo 'colour = blue' >"$saves/wrong.ini"
refuses 'wrong.ini:1' --settings "$saves/wrong.ini"
refuses 'expected WxH' --size big

SDL_AUDIODRIVER=none "$build/orvulan" --saves "$saves" --size 540x960 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Orvulan$')
click StartPage/policy/checkButton
click StartPage/startButton
sleep 2
kill -TERM "$game"
wait "$game"

# With no graphics card, the software renderer is not shown through an emulated OpenGL, which takes threads and
# memory many times its own.
if [[ ! -e /dev/dri && ! -e /dev/nvidiactl ]]; then
  SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software "$build/orvulan" --saves "$saves" --size 540x960 &
  game=$!
  xdotool search --sync --onlyvisible --name '^Orvulan$' >/dev/null
  if grep -q llvmpipe /proc/"$game"/task/*/comm; then
    echo "the software renderer is shown through an emulated OpenGL"
    exit 1
  fi
  kill -TERM "$game"
  wait "$game"
fi

# Only a game that took both clicks has saved that its opening was shown, and now goes straight to the loading mask.
"$build/playtest" --saves "$saves" <<'SCRIPT'
tap StartPage/policy/checkButton
tap StartPage/startButton
expect LoadingMask
SCRIPT

#!/usr/bin/env bash
# Follows the tutorial in the game's real window, from the start page of a first launch to the first floor of the first
# dream, clicking with a real pointer where the play driver's bot taps. The bot waits until each tap would do the same
# however late it came; here every click comes a little later than there, since a real frame takes longer.
# It takes as long as the tutorial, some three minutes, so `./check window` runs it and the other tests do not.
# With ORVULAN_GALLERY set and xwd at hand, it keeps a picture of the window before each click.
set -euo pipefail
build=$1
size=540x960
saves=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT
cd /

"$build/playtest" --size "$size" <<<'bot taps' >"$saves/taps"

shots=${ORVULAN_GALLERY:+$ORVULAN_GALLERY/window}
command -v xwd >/dev/null || shots=
[[ -z $shots ]] || mkdir -p "$shots"

SDL_AUDIODRIVER=none "$build/orvulan" --saves "$saves" --size "$size" &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Orvulan$')

picture() {
  # A picture of the window alone comes out in the wrong colours; one of the whole screen does not.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" |
    pnmtopng >"$shots/$1.png"
}

count=0
while read -r x y seconds; do
  sleep "$(awk -v s="$seconds" 'BEGIN { print s * 1.2 + 0.4 }')"
  count=$((count + 1))
  [[ -z $shots ]] || picture "$(printf 'tutorial-%02d' "$count")"
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.1 click 1
done <"$saves/taps"
sleep 3
[[ -z $shots ]] || picture tutorial-first-floor
kill -TERM "$game"
wait "$game"

# The game that was quit on the first floor of the first dream goes back into it.
"$build/playtest" --saves "$saves" <<'SCRIPT'
begin
tap TempHomePage/BotLine/Continue
until DungeonPage
expect DungeonPage/Header/lvl 1/
SCRIPT

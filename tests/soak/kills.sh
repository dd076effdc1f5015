#!/usr/bin/env bash
# Kills the game KILLS times at random moments, while the monkey plays or while it buys room in the bag again and
# again. After each kill the next start must find the last completed save whole: no file is damaged, the records hold
# nothing that no play may lead to, and every coin paid for room bought the room.
#
# usage: kills.sh BUILD_DIR KILLS [SEED]
set -euo pipefail
playtest=$1/playtest
kills=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap '[[ -n ${KEEP_SOAK:-} ]] || rm -rf "$work"' EXIT
saves=$work/saves

# The price of four more slots in a bag of that many.
price() { echo $((1500 + ($1 - 12) / 4 * 300)); }

# In place of the shell, so that a kill reaches the game itself. A killed game cannot remove its temporary folder, so
# it makes it in ours.
play() { TMPDIR=$work exec "$playtest" --saves "$saves" --seed $((RANDOM + 1)) "$@"; }

fail() {
  echo "kill $kill: $1"
  sed 's/^/  /' "$work/log" | tail -n 30
  exit 1
}

printf 'prepare game\nset mission 5\nbegin\n' | (play >/dev/null)

checked=0 bought=0
for ((kill = 1; kill <= kills; kill++)); do
  buying=$((kill % 2))
  if ((buying)); then
    {
      # The give is saved by quitting, or a kill before the first purchase would take it back.
      printf 'set equipment-room 60\ngive Item_SP_1 40000000\nrestart\nbegin\nbot home\ncount Item_SP_1\ncount equipment-room\ntap HomePage/BotLine/Item\n'
      for _ in $(seq 400); do printf 'tap ItemWindow/header/slot/btn\ntap ItemWindow/ConfirmPanel/AddSlot/yesbtn\n'; done
    } >"$work/script"
  else
    printf 'begin\nmonkey 1000000\n' >"$work/script"
  fi
  (play "$work/script" >"$work/log" 2>&1) &
  player=$!
  sleep "$((RANDOM % 40 / 10)).$((RANDOM % 10))"
  kill -KILL $player 2>/dev/null || true
  status=0
  { wait $player; } 2>/dev/null || status=$?  # without the shell's word of each kill
  # 137 is the kill; a game that ended first must have ended well.
  ((status == 137 || status == 0)) || fail "the game failed before it was killed"
  before=$(grep -E '^(Item_SP_1|equipment-room) ' "$work/log" || true)

  printf 'sound\ncount Item_SP_1\ncount equipment-room\n' | (play >"$work/log" 2>&1) || fail "the next start failed"
  ! grep -q 'is damaged' "$work/log" || fail "a save file was damaged"
  if ((buying)) && [[ -n $before ]]; then
    read -r coins_before room_before < <(echo "$before" | awk '{print $2}' | paste -sd' ')
    read -r coins_after room_after < <(grep -E '^(Item_SP_1|equipment-room) ' "$work/log" | awk '{print $2}' | paste -sd' ')
    paid=0
    for ((room = room_before; room < room_after; room += 4)); do paid=$((paid + $(price "$room"))); done
    checked=$((checked + 1)) bought=$((bought + (room_after - room_before) / 4))
    ((coins_before - coins_after == paid)) ||
      fail "the room grew from $room_before to $room_after for $((coins_before - coins_after)) coins, not $paid"
  fi
done
echo "$kills kills: each left the last save whole; in $checked of them, $bought purchases were each paid for, once"

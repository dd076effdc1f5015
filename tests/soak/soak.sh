#!/usr/bin/env bash
# The monkey plays new, middle and late games in both languages, STEPS taps in all, going home, quitting and being
# killed between bursts. After every tap the records are checked (see tests/support/play/invariants.h); any failed
# step, logged error or crash of the play driver fails the soak.
#
# usage: soak.sh BUILD_DIR STEPS [SEED]
#
# A failure names its game, such as late-zh. With SOAK_PRINT=late-zh, the script prints that game's script and the
# driver's options in place of running the soak, to follow it by hand.
set -euo pipefail
playtest=$1/playtest
steps=$2
seed=${3:-1}
burst=500
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

declare -A saves=(
  [new]=''
  [middle]='prepare game
set mission 20
set dreams 20
set cat 10
set hero-level 40
set smith-level 10
give Item_SP_1 80000
give Item_SP_0 600
give Weapon_0 4
give Helmet_6 3
give Item_BA_1 20
give Doll_3
prepare team Doll_0 Doll_1 Doll_2
begin'
  [late]='prepare game
set mission 52
set dreams 50
set cat 40
set hero-level 200
set smith-level 25
set talent-points 30
give hero 2 150
give hero 3 150
give Item_SP_1 2000000
give Item_SP_0 20000
give Weapon_20 6
give Item_BA_1 200
give Item_RUNE_1 40
give Doll_9
prepare team Doll_0 Doll_1 Doll_2 Doll_3 Doll_4 Doll_5
begin'
)

# Bursts of the monkey, each followed by the way home and by one way of leaving the game.
script() {
  local start=$1 count=$2 burst_number=0
  printf '%s\n' "$start"
  while ((count > 0)); do
    local this=$((count < burst ? count : burst))
    printf 'monkey %d\nbot home\nsound\n' "$this"
    case $((burst_number++ % 3)) in
      0) echo 'restart' ;;
      1) echo 'kill 30' ;;
      2) echo 'restart 7200' ;;
    esac
    count=$((count - this))
  done
}

games=0
declare -A shares
for save in new middle late; do
  for language in en zh; do
    games=$((games + 1))
    share=$((steps / 6 + (games <= steps % 6 ? 1 : 0)))
    log=$logs/$save-$language.log
    shares[$save-$language]=$share
    if [[ -n ${SOAK_PRINT:-} ]]; then
      [[ $SOAK_PRINT != "$save-$language" ]] || script "${saves[$save]}" "$share"
      [[ $SOAK_PRINT != "$save-$language" ]] || echo "# playtest --seed $((seed * 10 + games)) --language $language" >&2
      continue
    fi
    # No more games at once than there are cores, so that each keeps to its own.
    while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
    (
      script "${saves[$save]}" "$share" | "$playtest" --seed $((seed * 10 + games)) --language "$language" >"$log" 2>&1 &&
        echo ok >>"$log" || echo "failed with $?" >>"$log"
    ) &
  done
done
[[ -z ${SOAK_PRINT:-} ]] || exit 0
wait

failed=0
for log in "$logs"/*.log; do
  name=$(basename "$log" .log)
  if [[ $(tail -n 1 "$log") == ok ]]; then
    echo "$name: ${shares[$name]} steps, sound"
  else
    echo "$name: FAILED"
    grep -v '^\(won\|lost\) on floor\|^warning: ' "$log" | tail -n 40 | sed 's/^/  /'
    failed=1
  fi
done
exit $failed

#!/usr/bin/env bash
# Runs each fuzz program for SECONDS at once, from seeds that a real game writes, and says how each fared. A program
# that finds a fault leaves the bytes that show it in FOLDER/NAME/, and its report in FOLDER/NAME.log.
#
# usage: fuzz.sh FUZZ_BUILD_DIR PLAYTEST SECONDS FOLDER
set -euo pipefail
fuzz=$1 playtest=$2 seconds=$3 folder=$4
mkdir -p "$folder"

# The save files in their order, as the save reader's first byte picks them.
files=(GameManagerSaveData DataManagerSaveData DungeonManagerSaveData OrvulanSaveData AchievementSaveData
  RoutineSaveData ShopManagerSaveData QuestManagerSaveData WelfareSaveData OfflineSaveData ServerSaveData RedDotData)
seeds=$folder/seeds
rm -rf "$seeds" && mkdir -p "$seeds/save_reader" "$seeds/pack_reader" "$seeds/reply_decoder"
printf 'prepare game\nset mission 20\ngive Weapon_0 3\ngive Item_BA_1 7\nprepare run Dungeon_0\nmonkey 200\n' |
  "$playtest" --saves "$seeds/saves" >/dev/null
for i in "${!files[@]}"; do
  [[ -f $seeds/saves/${files[i]} ]] && { printf "\\x$(printf %02x "$i")"; cat "$seeds/saves/${files[i]}"; } >"$seeds/save_reader/$i"
done
printf '{"httpStatus":"200","msg":"ok","data":{"token":"a","uid":"7"}}' >"$seeds/reply_decoder/reply"
printf '{"httpStatus":"403","msg":"no"}' >"$seeds/reply_decoder/refusal"
# A pack of two entries, as the game makes one: gzip, of a name and its data, each after its length.
printf '\x04\x00\x00\x00name\x04\x00\x00\x00data\x01\x00\x00\x00b\x00\x00\x00\x00' | tee "$seeds/pack_reader/plain" |
  gzip -c >"$seeds/pack_reader/packed"
# A backup as the cloud keeps it: the time of its upload and the pack.
printf '\x0a\x00\x00\x00uploadtime\x0d\x00\x00\x001767000000000\x08\x00\x00\x00saveData\x01\x00\x00\x00p' \
  >"$seeds/pack_reader/backup"

for name in save_reader pack_reader reply_decoder; do
  mkdir -p "$folder/$name"
  "$fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$folder/$name/" \
    "$folder/$name" "$seeds/$name" >"$folder/$name.log" 2>&1 &
done
failed=0
for name in save_reader pack_reader reply_decoder; do
  wait -n || failed=1
done
for name in save_reader pack_reader reply_decoder; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$folder/$name.log" | grep -o '[0-9]*$' || echo 0)
  edges=$(grep -o 'cov: [0-9]*' "$folder/$name.log" | tail -n 1 | grep -o '[0-9]*' || echo 0)
  if grep -q 'ERROR: \|deadly signal\|Done [0-9]* runs' "$folder/$name.log" && ! grep -q 'ERROR: \|deadly signal' "$folder/$name.log"; then
    echo "$name: survived $seconds s, $runs inputs, $edges edges covered"
  else
    echo "$name: FAILED, see $folder/$name.log"
    grep -A12 'ERROR: \|deadly signal' "$folder/$name.log" | head -n 20 | sed 's/^/  /'
    failed=1
  fi
done
exit $failed

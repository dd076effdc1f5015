#!/usr/bin/env bash
# The play driver exits non-zero on a failed step or a logged error, and names the script's line.
set -euo pipefail
playtest=$1/playtest
failed=0

fails() {
  local script=$1 expected=$2 message
  if message=$(printf '%b' "$script" | "$playtest" 2>&1); then
    echo "passed, but should have failed: $script"
    failed=1
  elif [[ $message != *"$expected"* ]]; then
    echo "for \"$script\", expected \"$expected\" in: $message"
    failed=1
  fi
}

fails 'wait 1\ntap StartPage/nothing' 'input:2: tap StartPage/nothing: "StartPage/nothing" does not exist'
fails 'expect StartPage "not on the page"' 'input:1: expect StartPage "not on the page": it reads'
fails 'no such thing' 'input:1: no such thing: there is no such command'
fails 'do NoSuchAction' 'input:1: do NoSuchAction: the game logged:'
fails 'wait 1\n# a comment\n\nwait' 'input:4: wait: an argument is missing'
printf 'wait 1\ncontrols\n' | "$playtest" >/dev/null
exit $failed

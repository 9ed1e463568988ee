#!/usr/bin/env bash
# A page of 60 buttons reaching far past 32767 twips: after a run of the real
# program and a restart, every button is saved where it was.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
mkdir -p "$data"
"$tool" write "$data" || exit 1
expected=$("$tool" list "$data")
for run in 1 2; do
  start_program "$program"
  close_program || exit 1
  got=$("$tool" list "$data")
  if [ "$got" != "$expected" ]; then
    echo "run $run moved buttons:"; diff <(echo "$expected") <(echo "$got"); exit 1
  fi
done
echo "60 buttons kept their places, the last at $(echo "$expected" | tail -n 1 | cut -d' ' -f3)"

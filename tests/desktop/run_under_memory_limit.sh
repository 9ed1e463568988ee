#!/usr/bin/env bash
# Starts the program under a memory limit as the shell's ulimit sets it ($1
# the option, -v for address space or -d for data, $2 the limit in KiB) on a
# first start (no TaskBook tool, $4 empty) or on a TaskBook of $5 pages
# written by the tool $4, then closes it as a user would. The close must end
# with status 0 and every data file written. Where the limit leaves too
# little to start, the program may refuse plainly instead: status 1, a
# message, and its data folder as it was.
set -u
option="$1" kib="$2" program="$3" tool="${4:-}" pages="${5:-0}"
here="$(dirname "$0")"
. "$here/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
if [ -n "$tool" ]; then
  "$tool" "$XDG_DATA_HOME" "$pages" || { echo "the TaskBook could not be written"; exit 1; }
  touch -d '1 hour ago' "$data"/_PM*
  before="$(ls -l --full-time "$data")"
fi
touch "$session/started"

"$here/../platform/under_limit.sh" "$option" "$kib" "$program" 2>"$session/err" &
app=$!
pids="$pids $app"
window=""
for _ in $(seq 600); do
  window=$(main_window)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  wait_end "$app"
  status=$?
  cat "$session/err"
  if [ "$status" = 1 ] && grep -q 'too little room to start' "$session/err" &&
    [ "$(ls -l --full-time "$data" 2>/dev/null)" = "${before:-}" ]; then
    echo "the program refused to start under ulimit $option $kib, plainly, its data untouched"
    exit 0
  fi
  echo "no window under ulimit $option $kib: the program ended with status $status"
  exit 1
fi

close_program || { cat "$session/err"; exit 1; }
for file in _PMbuttons.dat _PMboxes.dat _PMsettings.dat; do
  [ "$data/$file" -nt "$session/started" ] || { echo "$file was not written at the close"; exit 1; }
done
echo "the program closed under ulimit $option $kib and saved its files"

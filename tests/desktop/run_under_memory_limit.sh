#!/usr/bin/env bash
# Starts the program under a memory limit as the shell's ulimit sets it ($2
# the option, -v for address space or -d for data, $3 the limit in KiB) on a
# first start (no TaskBook tool, $5 empty) or on a TaskBook of $6 pages
# written by the tool $5. $1 names the outcome the limit must give:
# "saves", the program starts and is closed as a user would close it, with
# status 0 and every data file written; "refuses", the limit leaves too
# little to start and the program says so plainly: status 1, a message, and
# its data folder as it was.
set -u
expected="$1" option="$2" kib="$3" program="$4" tool="${5:-}" pages="${6:-0}"
case "$expected" in saves | refuses) ;; *) echo "unknown outcome $expected"; exit 1 ;; esac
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
    [ "$expected" = refuses ] && exit 0
    echo "it was to start, close and save there"
    exit 1
  fi
  echo "no window under ulimit $option $kib: the program ended with status $status"
  exit 1
fi
if [ "$expected" = refuses ]; then
  echo "the program started under ulimit $option $kib, which leaves too little room to start and close"
  exit 1
fi

close_program || { cat "$session/err"; exit 1; }
for file in _PMbuttons.dat _PMboxes.dat _PMsettings.dat; do
  [ "$data/$file" -nt "$session/started" ] || { echo "$file was not written at the close"; exit 1; }
done
echo "the program closed under ulimit $option $kib and saved its files"

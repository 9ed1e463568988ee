#!/usr/bin/env bash
# Signals sent at one stage of the start ($1) end the program as a close
# does, for each row of signals: SIGHUP, SIGTERM, and both at once. The
# stages: "before", the signals already waiting when the program begins
# (its starter left them blocked), before it has a window; "box", while a
# start-up message box waits (the buttons file cut short); "loading", while
# a TaskBook of 50 pages (written by the tool $3) loads under the splash,
# the program held stopped while they are sent; "shown", just after the
# window shows. A close: status 0, the single-copy socket gone, and each
# data file either as it was or as a complete save writes it (the files
# that a start and close with no signal leave), byte for byte. A signal
# sent while a start-up box waits or while the TaskBook loads ends the
# start before the main window is ever mapped.
set -u
stage="$1"
program="$2"
tool="${3:-}"
case "$stage" in before | box | loading | shown) ;; *) echo "unknown stage $stage"; exit 1 ;; esac
. "$(dirname "$0")/xvfb_session.sh"

has_box() { box=$(window_of_type DIALOG); [ -n "$box" ]; }
box_gone() { ! has_box; }
has_splash() { [ -n "$(window_of_type SPLASH)" ]; }
has_window() { window=$(main_window); [ -n "$window" ]; }
sums() { (cd "$1/Pendrowmack" && md5sum _PM*.dat); }

# What the X server tells of the windows made on the screen, into file $1,
# from before the program starts: the watcher is listening once the mark it
# is sent comes back.
watch_windows() {
  xev -root -event substructure -event property >"$1" 2>/dev/null &
  watcher=$!
  pids="$pids $watcher"
  marked() {
    xprop -root -f PM_WATCHED 8s -set PM_WATCHED yes
    grep -q '(PM_WATCHED)' "$1"
  }
  wait_until marked "$1" || { echo "the window watcher did not start"; exit 1; }
}
# The main windows mapped while file $1 was written: a window wider than
# 640 and taller than 300 (as main_window tells the main window) that the
# window manager took into a frame, which it does at a map.
mapped_main_windows() {
  kill "$watcher"
  wait "$watcher" 2>/dev/null
  awk '/^CreateNotify/ { made = 1; next }
    made { made = 0; w = $4; sub(",", "", w); x = $7; sub(",", "", x); if (x + 0 > 640 && $9 + 0 > 300) big[w] = 1; next }
    /^ReparentNotify/ { taken = 1; next }
    taken { taken = 0; w = $4; sub(",", "", w); if (w in big && !told[w]++) print w }' "$1"
}

# The data folder every row starts from: made or put in order by one start
# and close, so that a close that changes nothing writes the same bytes.
before="$session/before"
mkdir -p "$before"
export XDG_DATA_HOME="$before"
if [ "$stage" = loading ]; then
  "$tool" "$before" 50 || { echo "the TaskBook could not be written"; exit 1; }
fi
watching=false
case "$stage" in box | loading) watching=true ;; esac
"$watching" && watch_windows "$session/windows-first"
start_program "$program"
close_program || exit 1
if "$watching" && [ -z "$(mapped_main_windows "$session/windows-first")" ]; then
  echo "the window watcher missed the main window of a start"
  exit 1
fi
saved="$before"
if [ "$stage" = box ]; then
  buttons="$before/Pendrowmack/_PMbuttons.dat"
  truncate -s $(($(stat -c %s "$buttons") / 2 + 7)) "$buttons"
  # What the close after that start saves: the box answered, the window
  # closed.
  saved="$session/saved"
  cp -a "$before" "$saved"
  export XDG_DATA_HOME="$saved"
  "$program" &
  app=$!
  pids="$pids $app"
  wait_until has_box || { echo "a cut buttons file gave no start-up box"; exit 1; }
  xdotool windowactivate --sync "$box" key Return
  wait_until box_gone || { echo "Enter did not answer the start-up box"; exit 1; }
  wait_until has_window || { echo "no window after the start-up box"; exit 1; }
  # The close tells where it kept the damaged file: that box answered too.
  box=""
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  ended_or_box() { ! kill -0 "$app" 2>/dev/null || has_box; }
  wait_until ended_or_box || { echo "the program did not end when its window was closed"; exit 1; }
  [ -z "$box" ] || xdotool windowactivate --sync "$box" key Return
  wait_end "$app" || { echo "the close after the start-up box failed"; exit 1; }
fi

# Starts the program with the signals of row $1 already waiting.
start_signalled() {
  python3 - "$1" "$program" <<'EOF' &
import os, signal, sys
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT, signal.SIGHUP})
for name in sys.argv[1].split("+"):
    os.kill(os.getpid(), getattr(signal, "SIG" + name))
os.execv(sys.argv[2], sys.argv[2:])
EOF
  app=$!
}
send() { for name in ${1//+/ }; do kill -s "$name" "$app"; done; }

for row in HUP TERM HUP+TERM; do
  run="$session/run-$row"
  cp -a "$before" "$run"
  export XDG_DATA_HOME="$run"
  "$watching" && watch_windows "$session/windows-$row"
  if [ "$stage" = before ]; then
    start_signalled "$row"
  else
    "$program" &
    app=$!
  fi
  pids="$pids $app"
  case "$stage" in
  box)
    wait_until has_box || { echo "a cut buttons file gave no start-up box"; exit 1; }
    send "$row"
    ;;
  loading)
    wait_until has_splash || { echo "the splash did not show"; exit 1; }
    kill -STOP "$app"
    if ! has_splash || has_window; then
      kill -CONT "$app"
      echo "the TaskBook had loaded before the signals could be sent"
      exit 1
    fi
    send "$row"
    kill -CONT "$app"
    ;;
  shown)
    wait_until has_window || { echo "no window titled Pendrowmack appeared"; exit 1; }
    send "$row"
    ;;
  esac
  wait_end "$app"
  status=$?
  if [ "$status" = 124 ]; then echo "$row $stage: the program did not end"; exit 1; fi
  if [ "$status" != 0 ]; then echo "$row $stage: the program ended with status $status"; exit 1; fi
  if "$watching"; then
    shown="$(mapped_main_windows "$session/windows-$row")"
    [ -z "$shown" ] || { echo "$row $stage: the main window was mapped ($shown) before the program ended"; exit 1; }
  fi
  if [ -e "$run/Pendrowmack/_PMrunning" ]; then echo "$row $stage: the socket was left behind"; exit 1; fi
  now="$(sums "$run")"
  if [ "$now" != "$(sums "$before")" ] && [ "$now" != "$(sums "$saved")" ]; then
    echo "$row $stage: the data files are neither the old ones nor a whole save:"
    diff <(sums "$saved") <(echo "$now")
    exit 1
  fi
  echo "$row $stage: the program closed with status 0, its files whole, its socket gone"
done

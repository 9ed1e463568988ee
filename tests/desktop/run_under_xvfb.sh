#!/usr/bin/env bash
# Starts the program on a private X server with a window manager, waits for
# its main window, pastes from the empty clipboard of the new display into
# the window, closes it as a user would and checks the program ends well.
# With --server-gone first, the X server is stopped instead of the paste and
# the close: the program must end by itself, its buttons saved. With
# --signal NAMES first, the program is sent those signals instead: it must
# end as a close does, its buttons saved and its socket gone. NAMES is one
# name, or several joined by "," (sent 10 ms apart) or "+" (sent at once),
# as a logout or a closed terminal sends them: HUP,HUP,TERM. With
# --full-disk after NAMES, the program runs again on the files of a first
# run under a file size limit, where no save can complete: the close must
# end with a status that says it failed, and leave the old files whole.
# With --nohup first, the program is started as nohup starts it (the hang-up
# ignored): SIGHUP leaves it running, and SIGTERM then closes it as above.
# Where no X server can be started: exit 77 (skipped) on a developer's
# machine, a failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
set -u
mode=close
signal=""
if [ "${1:-}" = --server-gone ]; then mode=server-gone; shift; fi
if [ "${1:-}" = --nohup ]; then mode=nohup; signal=TERM; shift; fi
if [ "${1:-}" = --signal ]; then mode=signal; signal="$2"; shift 2; fi
full_disk=""
if [ "${1:-}" = --full-disk ]; then full_disk=1; shift; fi
program="$1"
shot="${2:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/data"
if [ "$mode" = nohup ]; then
  start_program nohup "$program"
else
  start_program "$program"
fi
if [ -n "$shot" ] && command -v xwd >/dev/null && command -v convert >/dev/null; then
  xwd -root -silent | convert xwd:- "$shot" && echo "screenshot: $shot"
fi

# Once the buttons file is taken away (a first start may not have made it
# yet), only the save at the end brings it back.
data="$XDG_DATA_HOME/Pendrowmack"
take_buttons_file() { rm -f "$data/_PMbuttons.dat"; }
saved_at_end() {
  test -s "$data/_PMbuttons.dat" || { echo "the buttons were not saved at the end"; exit 1; }
}

if [ "$mode" = server-gone ]; then
  take_buttons_file
  kill "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
  wait_end "$app"
  if [ $? = 124 ]; then echo "the program kept running without its X server"; exit 1; fi
  saved_at_end
  echo "the program ended when its X server went away, its buttons saved"
  exit 0
fi

# Sends the signals of NAMES ($1) to the program, as --signal tells.
send_signals() {
  local rest="$1" name
  while [ -n "$rest" ]; do
    name="${rest%%[,+]*}"
    kill -s "$name" "$app"
    rest="${rest#"$name"}"
    case "$rest" in ,*) sleep 0.01 ;; esac
    rest="${rest#?}"
  done
}

if [ -n "$full_disk" ]; then
  close_program || exit 1
  before="$(cd "$data" && md5sum _PM*.dat)"
  # The limit holds for the program alone: 1 KiB is less than any data file.
  start_program "$(dirname "$0")/../platform/under_limit.sh" -f 1 "$program"
  send_signals "$signal"
  wait_end "$app"
  status=$?
  if [ "$status" = 124 ]; then echo "SIG$signal did not end the program"; exit 1; fi
  if [ "$status" = 0 ]; then echo "a close that could not save ended with status 0"; exit 1; fi
  [ "$(cd "$data" && md5sum _PM*.dat)" = "$before" ] || { echo "the failed saves changed the data files"; exit 1; }
  echo "SIG$signal on a full disk: the close ended with status $status, the old files whole"
  exit 0
fi

if [ "$mode" = nohup ]; then
  take_buttons_file
  kill -s HUP "$app"
  # A second start is answered by the first only once it has read what came
  # before; the hang-up's close would have saved the buttons.
  "$program" &
  second=$!
  pids="$pids $second"
  wait_end "$second" || { echo "the second start did not end well"; exit 1; }
  kill -0 "$app" 2>/dev/null || { echo "SIGHUP ended a program started under nohup"; exit 1; }
  [ ! -e "$data/_PMbuttons.dat" ] || { echo "SIGHUP closed a program started under nohup"; exit 1; }
  mode=signal
fi

if [ "$mode" = signal ]; then
  take_buttons_file
  send_signals "$signal"
  wait_end "$app"
  status=$?
  if [ "$status" != 0 ]; then echo "SIG$signal ended the program with status $status"; exit 1; fi
  saved_at_end
  if [ -e "$data/_PMrunning" ]; then echo "the socket was left behind"; exit 1; fi
  echo "SIG$signal closed the program as its close box does"
  exit 0
fi

# Nothing has been copied on this display: the clipboard is empty. The
# program takes the paste before the close that follows it, so a program
# that died on the paste does not end well when it is closed.
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+v
close_program || { echo "the program did not end well after Ctrl+V with an empty clipboard"; exit 1; }

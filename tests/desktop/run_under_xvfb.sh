#!/usr/bin/env bash
# Starts the program on a private X server with a window manager, waits for
# its main window, pastes from the empty clipboard of the new display into
# the window, closes it as a user would and checks the program ends well.
# With --server-gone first, the X server is stopped instead of the paste and
# the close, and the program must end by itself.
# Where no X server can be started: exit 77 (skipped) on a developer's
# machine, a failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
set -u
mode=close
if [ "${1:-}" = --server-gone ]; then mode=server-gone; shift; fi
program="$1"
shot="${2:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
if [ -n "$shot" ] && command -v xwd >/dev/null && command -v convert >/dev/null; then
  xwd -root -silent | convert xwd:- "$shot" && echo "screenshot: $shot"
fi

if [ "$mode" = server-gone ]; then
  kill "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
  wait_end "$app"
  if [ $? = 124 ]; then echo "the program kept running without its X server"; exit 1; fi
  echo "the program ended when its X server went away"
  exit 0
fi

# Nothing has been copied on this display: the clipboard is empty. The
# program takes the paste before the close that follows it, so a program
# that died on the paste does not end well when it is closed.
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+v
close_program || { echo "the program did not end well after Ctrl+V with an empty clipboard"; exit 1; }

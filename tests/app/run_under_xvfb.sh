#!/usr/bin/env bash
# Starts the program on a private X server with a window manager, waits for
# its main window, closes it as a user would and checks the program ends.
# Where no X server can be started: exit 77 (skipped) on a developer's
# machine, a failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
set -u
program="$1"
shot="${2:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
if [ -n "$shot" ] && command -v xwd >/dev/null && command -v convert >/dev/null; then
  xwd -root -silent | convert xwd:- "$shot" && echo "screenshot: $shot"
fi
close_program

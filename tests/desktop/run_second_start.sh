#!/usr/bin/env bash
# A second start on the same data folder ends at once with status 0 and
# leaves the first copy running with its window.
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
first=$app
first_window=$window

"$program" &
second=$!
pids="$pids $second"
wait_end "$second"
status=$?
if [ "$status" != 0 ]; then echo "the second start ended with status $status"; exit 1; fi
kill -0 "$first" 2>/dev/null || { echo "the first copy ended"; exit 1; }
[ "$(main_window)" = "$first_window" ] || { echo "the first copy's window is not the only one"; exit 1; }
app=$first
window=$first_window
close_program

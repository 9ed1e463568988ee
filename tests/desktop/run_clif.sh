#!/usr/bin/env bash
# CLIF in the real program: a click on the InfoBar opens the field, typing
# part of a button's name lists it, and Enter opens the button's web address
# (through xdg-open, here a stand-in that writes down what it was given).
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
opener="$(mktemp -d)"
opened="$opener/opened"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$opened" > "$opener/xdg-open"
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"

start_program "$program"
read -r height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[2] }')
xdotool windowactivate --sync "$window"
# The InfoBar is the window's bottom row; its click job opens the field a
# moment later, with its text selected in a colour the bar did not show.
xdotool mousemove --sync --window "$window" 200 $((height - 8))
dump_window "$session/bar.xwd"
xdotool click 1
wait_new_colour "$session/bar.xwd" 300 $((height - 16)) 400 12 50 || { echo "a click on the InfoBar opened no field"; exit 1; }
dump_window "$session/field.xwd"
# The result list comes up just above the field, its first hit selected.
xdotool type --delay 50 "example web"
wait_new_colour "$session/field.xwd" 300 $((height - 50)) 400 12 50 || { echo "typing in CLIF listed nothing"; exit 1; }
xdotool key Return
wait_until test -s "$opened"
if ! grep -qx 'https://www.example.com/' "$opened" 2>/dev/null; then
  echo "Enter in CLIF opened nothing (given: $(cat "$opened" 2>/dev/null))"
  exit 1
fi
echo "CLIF opened $(cat "$opened")"
close_program

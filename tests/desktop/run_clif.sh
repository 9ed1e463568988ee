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
# The InfoBar is the window's bottom row; its click job waits 200 ms.
xdotool mousemove --window "$window" 200 $((height - 8)) sleep 0.3 click 1 sleep 1
xdotool type --delay 50 "example web"
sleep 1
xdotool key Return
for _ in $(seq 100); do
  [ -s "$opened" ] && break
  sleep 0.1
done
if ! grep -qx 'https://www.example.com/' "$opened" 2>/dev/null; then
  echo "Enter in CLIF opened nothing (given: $(cat "$opened" 2>/dev/null))"
  exit 1
fi
echo "CLIF opened $(cat "$opened")"
close_program

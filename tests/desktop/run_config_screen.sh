#!/usr/bin/env bash
# A user opens the configuration screen from "...More Options" in the real
# program: the screen comes up in place of the main window, wholly on the
# work area with its title bar (made smaller where the screen is too small
# for it), and its exit label brings the main window back with the program
# still running. Opened a second time, it lies on the work area again.
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
title='^P e n d r o w m a c k  -  Options$'

# The first start says where help is; the second is an everyday start.
start_program "$program"
close_program || exit 1
start_program "$program"

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# Waits up to 30 s for a shown window titled $1 (or, with "gone", for none).
wait_for() {
  for _ in $(seq 300); do
    w=$(shown "$1")
    if [ "${2:-}" = gone ]; then [ -z "$w" ] && return 0; else [ -n "$w" ] && { echo "$w"; return 0; }; fi
    sleep 0.1
  done
  return 1
}

# Opens the configuration screen from "...More Options", checks that it lies
# wholly on the work area, and leaves it by its exit label.
open_and_leave() {
  read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
  width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
  xdotool windowactivate --sync "$window"
  # "...More Options" ends 10 pixels left of the window's right edge, 4 to 21
  # pixels below its top.
  xdotool mousemove --sync $((ox + width - 40)) $((oy + 12)) click 1
  config=$(wait_for "$title") || { echo "\"...More Options\" did not open the configuration screen"; exit 1; }
  echo "configuration screen $config is up"
  no_main_window() { [ -z "$(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null)" ]; }
  wait_until no_main_window || { echo "the main window stayed up beside the configuration screen"; exit 1; }
  on_work_area() { [ -z "$(off_work_area "$config")" ]; }
  wait_until on_work_area || { echo "the configuration screen $1: $(off_work_area "$config")"; exit 1; }

  # The exit label runs along the top of the screen, 7 to 27 pixels down.
  read -r cx cy <<< "$(xwininfo -id "$config" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
  cwidth=$(xwininfo -id "$config" | awk '/Width:/ { print $2 }')
  xdotool mousemove --sync $((cx + cwidth / 2)) $((cy + 16)) click 1
  wait_for "$title" gone >/dev/null || { echo "the exit label did not close the configuration screen"; exit 1; }
  window=""
  for _ in $(seq 300); do window=$(main_window); [ -n "$window" ] && break; sleep 0.1; done
  [ -n "$window" ] || { echo "the main window did not come back"; exit 1; }
}
open_and_leave "opened first"
open_and_leave "opened again"
kill -0 "$app" 2>/dev/null || { echo "the program ended"; exit 1; }
close_program || exit 1
echo "\"...More Options\" opened the configuration screen and its exit label brought the main window back"

#!/usr/bin/env bash
# The InfoBars under a resting pointer in the real program, where the
# configuration screen is a window of its own that a timer shows in the main
# window's place: opened from "...More Options", the screen shows what a
# move of the pointer shows where it rests; left by its exit label with no
# place of the main window under the pointer, the main window's InfoBar
# shows its own words again, not the hint of "...More Options"; left with
# the page heading under the pointer, the main window shows what a move
# shows there.
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"
title='^P e n d r o w m a c k  -  Options$'

# "X Y WIDTH HEIGHT" of window $1's inside, on the screen.
inside() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
config_up() { config=$(shown "$title"); [ -n "$config" ]; }
config_gone() { [ -z "$(shown "$title")" ]; }
main_gone() { [ -z "$(main_window)" ]; }
main_up() { window=$(main_window); [ -n "$window" ]; }
# The window (main or screen) once nothing in it changes any more: two dumps
# a tenth of a second apart alike.
settled() {
  dump_window "$session/a.xwd" && sleep 0.1 && dump_window "$session/b.xwd" && cmp -s "$session/a.xwd" "$session/b.xwd"
}
# A move of the resting pointer there and back changes no pixel: the window
# already showed what lies under it. The screen's InfoBar, a text box, may
# have the focus and blink its caret: within a blink the window shows the
# same pixels again.
rests_told() {
  wait_until settled || { echo "the window never settled $1"; exit 1; }
  cp "$session/b.xwd" "$session/resting.xwd"
  xdotool mousemove_relative 1 0
  xdotool mousemove_relative -- -1 0
  for _ in $(seq 30); do
    dump_window "$session/moved.xwd" && cmp -s "$session/resting.xwd" "$session/moved.xwd" && return 0
    sleep 0.1
  done
  echo "$1, a move of the resting pointer changed the window: it showed what lay there before"
  exit 1
}
# Opens the configuration screen by a click on "...More Options".
open_screen() {
  xdotool windowactivate --sync "$window"
  read -r mx my mw mh <<< "$(inside "$window")"
  xdotool mousemove --sync $((mx + mw - 40)) $((my + 12)) click 1
  wait_until config_up || { echo "\"...More Options\" did not open the configuration screen"; exit 1; }
  wait_until main_gone || { echo "the main window stayed up beside the configuration screen"; exit 1; }
  read -r cx cy cw ch <<< "$(inside "$config")"
  # The exit label runs along the top of the screen, 7 to 27 pixels down.
  ey=$((cy + 16))
}
leave_screen_at() {
  xdotool mousemove --sync "$1" "$ey" click 1
  wait_until config_gone || { echo "the exit label did not close the configuration screen"; exit 1; }
  wait_until main_up || { echo "the main window did not come back"; exit 1; }
}

# The first start says where help is; the second is an everyday one, the
# pointer away from the window and the screen's edges (the ZipLines), so the
# InfoBar shows its own words.
start_program "$program"
close_program || exit 1
read -r sw sh <<< "${screen_size/x/ }"
xdotool mousemove --sync $((sw - 40)) $((sh - 40))
start_program "$program"
wait_until settled || { echo "the window never settled after the start"; exit 1; }
cp "$session/b.xwd" "$session/start.xwd"
read -r mx my mw mh <<< "$(inside "$window")"
bar="0 $((mh - 24)) $mw 24"

# Below the exit label, and "...More Options" over the screen's Information
# frame.
xdotool windowmove --sync "$window" "$mx" 200
open_screen
[ "$my" -gt "$ey" ] || { echo "the main window at $my lies under the exit label at $ey"; exit 1; }
main=$window
window=$config
rests_told "opened from \"...More Options\""
window=$main
leave_screen_at $((cx + cw / 2))
wait_until settled || { echo "the window never settled after the exit"; exit 1; }
python3 "$(dirname "$0")/same_pixels.py" "$session/start.xwd" "$session/b.xwd" $bar ||
  { echo "left with no place of the main window under the pointer, its InfoBar kept a hint"; exit 1; }

# The page heading under the exit label.
xdotool windowmove --sync "$window" "$mx" $((200 + ey - 12 - my))
read -r mx my mw mh <<< "$(inside "$window")"
[ "$my" = $((ey - 12)) ] || { echo "the main window did not go to $((ey - 12)), but to $my"; exit 1; }
open_screen
leave_screen_at $((mx + 60))
rests_told "left with the page heading under the pointer"
close_program || exit 1
echo "the InfoBars said what lies under the resting pointer after the configuration screen opened and closed"

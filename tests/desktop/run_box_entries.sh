#!/usr/bin/env bash
# A user works a folder box's file list in the real program: "rename" renames
# a file in place (F2, the new name, Enter) and finds it renamed on disk;
# "drag" drags a file out of the box onto the page and finds a button for it
# in the buttons file after the program ended; "out" drags it out of the
# program onto another program's window, which receives the file's address.
set -u
program="$1"
tool="$2"
mode="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
folder="$(mktemp -d)"
echo "a note" > "$folder/old.txt"

# A first start makes the data folder; the tool then adds a box listing the
# folder, as a user's drop of it would.
# Room beside the main window for another program's.
fit_window() { [ "$mode" != out ] || { xdotool windowsize --sync "$window" 900 650; xdotool windowmove --sync "$window" 0 0; }; }

start_program "$program"
fit_window
read -r width height <<< "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')"
close_program || exit 1
QT_QPA_PLATFORM=offscreen "$tool" add "$folder" || { echo "the box for $folder could not be added"; exit 1; }
points=$(QT_QPA_PLATFORM=offscreen "$tool" points "$folder" old.txt "$width" "$height")
echo "entry old.txt and a spot of the page in a window of $width x $height: $points"
read -r ex ey px py <<< "$points"
[ -n "${py:-}" ] || { echo "no box lists old.txt"; exit 1; }

start_program "$program"
fit_window
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
xdotool mousemove $((ex + ox)) $((ey + oy)); sleep 0.5
xdotool click 1; sleep 1
if [ "$mode" = rename ]; then
  xdotool key F2; sleep 1
  xdotool key ctrl+a type --delay 50 "new.txt"; sleep 0.5
  xdotool key Return; sleep 1
  close_program || exit 1
  [ -f "$folder/new.txt" ] && [ ! -e "$folder/old.txt" ] || { echo "old.txt was not renamed:"; ls -a "$folder"; exit 1; }
  [ "$(cat "$folder/new.txt")" = "a note" ] || { echo "new.txt lost its content"; exit 1; }
  echo "old.txt is new.txt on disk"
elif [ "$mode" = out ]; then
  caught="$session/caught"
  "$tool" catch "$caught" &
  pids="$pids $!"
  catcher=""
  for _ in $(seq 300); do
    catcher=$(xdotool search --onlyvisible --name '^Drop Catcher$' 2>/dev/null | head -n 1)
    [ -n "$catcher" ] && break
    sleep 0.1
  done
  [ -n "$catcher" ] || { echo "the other program's window did not appear"; exit 1; }
  xdotool windowmove --sync "$catcher" 1000 200; sleep 0.5
  read -r cx cy <<< "$(xwininfo -id "$catcher" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x + 100, y + 100 }')"
  xdotool mousemove $((ex + ox)) $((ey + oy)); sleep 0.3
  xdotool mousedown 1; sleep 0.3
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((ex + ox + (cx - ex - ox) * step / 10)) $((ey + oy + (cy - ey - oy) * step / 10)); sleep 0.2
  done
  sleep 0.5
  xdotool mousemove $((cx + 2)) $((cy + 2)); sleep 0.5
  xdotool mouseup 1; sleep 1
  close_program || exit 1
  expected="file://$folder/old.txt"
  grep -qxF "$expected" "$caught" 2>/dev/null || { echo "the other program got no $expected:"; cat "$caught" 2>/dev/null; exit 1; }
  [ -f "$folder/old.txt" ] || { echo "old.txt left its folder"; exit 1; }
  echo "the other program received $expected"
else
  xdotool mousedown 1; sleep 0.3
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((ex + ox + (px - ex) * step / 10)) $((ey + oy + (py - ey) * step / 10)); sleep 0.2
  done
  sleep 0.5
  xdotool mouseup 1; sleep 1
  close_program || exit 1
  "$tool" has "$folder/old.txt" || { echo "no button for $folder/old.txt in the buttons file"; exit 1; }
  echo "the page holds a button for old.txt"
fi

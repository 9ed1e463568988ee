#!/usr/bin/env bash
# Drops on the empty part of the sample page in the real program. "move": a
# file button dragged there by its icon with the real mouse moves there, and
# the buttons file keeps it there across a restart. "outside": a file dragged
# there from another program becomes a button.
set -u
program="$1"
tool="$2"
mode="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1

start_program "$program"
# Tall enough that the sample page ends in view.
# The program takes the new size before the pointer events that follow it.
xdotool windowsize --sync "$window" 1200 860
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
IFS=$'\t' read -r nick from to < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM=offscreen "$tool" where "$width" "$height")
[ -n "${to:-}" ] || { echo "no file button and empty spot found on the page shown"; exit 1; }
read -r fx fy <<< "$from"
read -r tx ty <<< "$to"

# Moves the pressed pointer from $1,$2 to $3,$4 (screen pixels) in steps,
# lets go there and waits for the page to show something new at the spot.
# A drop from another program ends only once the two programs have passed
# the file over: the button it makes shows there then. Within the program
# the release comes before the closing that follows, whatever shows.
drag_to() {
  dump_window "$session/before.xwd"
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
  done
  # As a user waits for the pointer to say the page takes the file: let go
  # earlier and the other program cancels the drag.
  if [ "$mode" = outside ]; then
    wait_until sh -c "tail -n 1 '$session/source.log' | grep -q accepted" || { echo "the page did not take the drag"; exit 1; }
  fi
  xdotool mouseup 1
  wait_new_colour "$session/before.xwd" $((tx - 30)) $((ty - 10)) 60 20 20 || { echo "nothing new showed where the drag ended"; exit 1; }
}

if [ "$mode" = move ]; then
  echo "dragging \"$nick\" from $fx,$fy to the empty part of the page at $tx,$ty"
  xdotool windowactivate --sync "$window"
  xdotool mousemove --sync $((ox + fx)) $((oy + fy)) mousedown 1
  drag_to $((ox + fx)) $((oy + fy)) $((ox + tx)) $((oy + ty))
  close_program || exit 1
  saved="$("$tool" lowest)"
  [ "${saved%%$'\t'*}" = "$nick" ] || { echo "the lowest saved button is \"$saved\", not \"$nick\""; exit 1; }
  start_program "$program"
  close_program || exit 1
  again="$("$tool" lowest)"
  [ "$again" = "$saved" ] || { echo "after a restart the lowest button is \"$again\", not \"$saved\""; exit 1; }
  echo "\"$nick\" moved below the others and stayed there after a restart"
else
  file="$(mktemp -d)/dropped note.txt"
  echo "a note" > "$file"
  start_drag_source "$tool" "$file"
  echo "dragging $file from the other program at $sx,$sy to the empty part of the page at $tx,$ty"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  drag_to "$sx" "$sy" $((ox + tx)) $((oy + ty))
  close_program || exit 1
  "$tool" has "$file" || { echo "no button for $file in the buttons file"; exit 1; }
  echo "the page holds a button for the dropped file"
fi

#!/usr/bin/env bash
# Drops on the empty part of the sample page in the real program. "move": a
# file button dragged there by its icon with the real mouse moves there, and
# the buttons file keeps it there across a restart. "outside": a file dragged
# there from another program becomes a button. "text": a text dragged (move)
# from another program across the page, which would take it, onto the empty
# Box Section, which makes nothing of it, is refused there while it is held,
# and the other program keeps its text.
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
IFS=$'\t' read -r nick from to < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")
[ -n "${to:-}" ] || { echo "no file button and empty spot found on the page shown"; exit 1; }
read -r fx fy <<< "$from"
read -r tx ty <<< "$to"

# The drag source's last word is $1.
source_says() { tail -n 1 "$session/source.log" | grep -q "$1"; }

# Moves the pressed pointer from $1,$2 to $3,$4 (screen pixels), lets go
# there and waits for the page to show something new at the spot. A drop
# from another program ends only once the two programs have passed the file
# over: the button it makes shows there then. Within the program the
# release comes before the closing that follows, whatever shows.
drag_to() {
  dump_window "$session/before.xwd"
  if [ "$mode" = outside ]; then
    # As a user waits for the pointer to say the page takes the file: let
    # go earlier and the other program cancels the drag.
    drag_into "$3" "$4" || { echo "the page did not take the drag"; exit 1; }
  else
    glide "$@"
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
elif [ "$mode" = text ]; then
  IFS=$'\t' read -r onpage onbox < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" spots "$width" "$height")
  [ -n "${onbox:-}" ] || { echo "no empty spots of the page and the Box Section found"; exit 1; }
  read -r px py <<< "$onpage"
  read -r bx by <<< "$onbox"
  start_drag_source "$tool" text "my precious note"
  echo "dragging a text from the other program over the page at $px,$py, then onto the empty Box Section at $bx,$by"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  drag_into $((ox + px)) $((oy + py)) || { echo "the page did not take the text"; exit 1; }
  # With the page's answer in, the source tells the program of this move at once.
  xdotool mousemove --sync $((ox + bx)) $((oy + by))
  wait_until source_says refused || { echo "the Box Section said it takes a text it makes nothing of"; exit 1; }
  xdotool mouseup 1
  wait_until grep -q "^text " "$session/source.log" || { echo "the drag did not end"; exit 1; }
  grep -q "text kept" "$session/source.log" || { echo "the other program lost its text: the drop was answered as a move"; exit 1; }
  close_program || exit 1
  echo "the text was refused on the Box Section and stayed in the other program"
else
  file="$(mktemp -d)/dropped note.txt"
  echo "a note" > "$file"
  start_drag_source "$tool" source "$file"
  echo "dragging $file from the other program at $sx,$sy to the empty part of the page at $tx,$ty"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  drag_to "$sx" "$sy" $((ox + tx)) $((oy + ty))
  close_program || exit 1
  "$tool" has "$file" || { echo "no button for $file in the buttons file"; exit 1; }
  echo "the page holds a button for the dropped file"
fi

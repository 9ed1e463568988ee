#!/usr/bin/env bash
# The page heading and the PageMenu in the real program, driven as a user
# would. "hold": the heading pressed and held until its editor opens, then
# moved to the page's Button Section, drags the page there and leaves a page
# button, kept after a restart. "outside": a file dragged from another
# program over the Button Section opens the PageMenu beside the MainPanel,
# to reach another page; dropped out of the window instead, the drag ends
# and the PageMenu closes with it rather than staying over the ActiveStack.
# "refused": released on the PageMenu's "(Add a New Page)", which takes no
# drop, the drag ends there (X tells the window by a leave, not a drop) and
# the PageMenu closes all the same.
set -u
mode="$1"
program="$2"
tool="$3"
drag_tool="${4:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"
data="$XDG_DATA_HOME/Pendrowmack"

# A first start makes the sample page, with no page button.
start_program "$program"
close_program || exit 1
"$tool" pagebutton
[ $? = 1 ] || { echo "the first start saved no buttons, or a page button already"; exit 1; }

start_program "$program"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$session/copy"
mkdir -p "$copy" && cp -r "$data" "$copy/"
places="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")"
echo "$places"
place() { echo "$places" | awk -v w="$1" '$1 == w { print $2, $3 }'; }
read -r hx hy <<< "$(place heading)"
read -r ax ay <<< "$(place add)"
read -r bx by <<< "$(place buttons)"
read -r mx my <<< "$(place dragmenu)"
[ -n "${hx:-}" ] && [ -n "${ax:-}" ] && [ -n "${bx:-}" ] && [ -n "${mx:-}" ] || { echo "the tool did not find its places"; exit 1; }
xdotool windowactivate --sync "$window"

if [ "$mode" = hold ]; then
  xdotool mousemove --window "$window" "$hx" "$hy"
  dump_window "$session/before.xwd"
  xdotool mousedown 1
  # Held still, the press opens the heading editor over the name (its
  # selection a colour the heading did not show).
  wait_new_colour "$session/before.xwd" $((hx - 20)) $((hy - 6)) 40 12 20 || { echo "the hold opened no editor"; exit 1; }
  echo "the editor opened; moving the press to the Button Section at $bx,$by"
  for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove --window "$window" $((hx + (bx - hx) * step / 12)) $((hy + (by - hy) * step / 12))
  done
  xdotool mouseup 1
  close_program || exit 1
  "$tool" pagebutton || { echo "no page button was made by the drag after the hold"; exit 1; }
  start_program "$program"
  close_program || exit 1
  "$tool" pagebutton || { echo "the page button did not survive a restart"; exit 1; }
  echo "the heading held until its editor opened dragged the page to a page button, kept after a restart"
  exit 0
fi

# A second page, so that the PageMenu has another page to reach.
dump_window "$session/closed.xwd"
xdotool mousemove --window "$window" "$hx" "$hy" click 1
wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
xdotool mousemove --window "$window" "$ax" "$ay" click 1
xdotool type --delay 80 "Second"
xdotool key Return
close_program || exit 1
start_program "$program"
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
if [ "$mode" = refused ]; then
  rm -rf "$copy" && mkdir -p "$copy" && cp -r "$data" "$copy/"
  read -r dx dy < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height" |
    awk '$1 == "dragadd" { print $2, $3 }')
  [ -n "${dy:-}" ] || { echo "the tool found no (Add a New Page) in the PageMenu a drag opens"; exit 1; }
fi

file="$session/dragged note.txt"
echo "a note" >"$file"
start_drag_source "$drag_tool" source "$file"
dump_window "$session/before.xwd"
glide() {
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
  done
}
menu_shown() { shows_new_colour "$session/before.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
echo "dragging $file over the Button Section at $bx,$by"
xdotool mousemove --sync "$sx" "$sy" mousedown 1
glide "$sx" "$sy" $((ox + bx)) $((oy + by))
wait_until menu_shown || { echo "the drag over the Button Section opened no PageMenu beside the MainPanel"; exit 1; }
if [ "$mode" = refused ]; then
  # Onto "(Add a New Page)", and let go once the program has said it takes
  # nothing there.
  glide $((ox + bx)) $((oy + by)) $((ox + dx)) $((oy + dy))
  wait_until sh -c "tail -n 1 '$session/source.log' | grep -q refused" ||
    { echo "the program took the drag on (Add a New Page)"; exit 1; }
  xdotool mouseup 1
  wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
  wait_until eval '! menu_shown' || { echo "the PageMenu stayed open after the drag was refused in the window"; exit 1; }
  close_program || exit 1
  echo "the PageMenu the drag opened closed when the drag ended refused on (Add a New Page)"
  exit 0
fi
# Out of the window, below it, and let go there.
read -r _ screen_h < <(xdotool getdisplaygeometry)
glide $((ox + bx)) $((oy + by)) $((ox + bx)) $((screen_h - 5))
xdotool mouseup 1
wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
wait_until eval '! menu_shown' || { echo "the PageMenu stayed open after the drag ended out of the window"; exit 1; }
close_program || exit 1
echo "the PageMenu the drag opened closed when the drag ended out of the window"

#!/usr/bin/env bash
# A user points the Running Programs box of a first start at the root file
# system through its menu bar in the real program. The box then lists the
# root folder's files, the boxes file holds it as a folder box of "/", and a
# restart keeps it so.
set -u
program="$1"
tool="$2"
places="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"

start_program "$program"
read -r _ _ width height <<< "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print 0, 0, g[1], g[2] }')"
close_program || exit 1
points=$(QT_QPA_PLATFORM="$tool_platform" "$tool" menu "$width" "$height")
echo "menu bar and root row of the Running Programs box in a window of $width x $height: $points"
read -r box mx my rx ry <<< "$points"
[ -n "${ry:-}" ] || { echo "no Running Programs box, or no row for the root file system"; exit 1; }

start_program "$program"
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
# The root's row, with its icon: the menu bar's list covers the box's rows
# there once it is open, and the row is clicked only then.
row() { echo $((rx - 120)) $((ry - 6)) 240 12; }
dump_window "$session/closed.xwd"
xdotool mousemove --sync $((mx + ox)) $((my + oy)) click 1
wait_new_colour "$session/closed.xwd" $(row) 20 || { echo "the menu bar's list did not open"; exit 1; }
# The menu bar then shows the root's icon and name where it showed the
# running programs'.
dump_window "$session/open.xwd"
xdotool mousemove --sync $((rx + ox)) $((ry + oy)) click 1
wait_new_colour "$session/open.xwd" $((mx - 120)) $((my - 6)) 240 12 20 || { echo "the menu bar did not take the root"; exit 1; }
close_program || exit 1
after=$("$places" list "$data")
echo "boxes after the choice:"; echo "$after"
echo "$after" | grep -q "^$box \"/\" " || { echo "box $box was not pointed at /"; exit 1; }

start_program "$program"
close_program || exit 1
again=$("$places" list "$data")
[ "$again" = "$after" ] || { echo "a restart changed the boxes:"; diff <(echo "$after") <(echo "$again"); exit 1; }
listed=$(QT_QPA_PLATFORM="$tool_platform" "$tool" files "$width" "$height" | awk -v i="$box" '$1 == i { print $NF }')
# Hidden files are listed too.
expected=$(find -L / -maxdepth 1 -type f | wc -l)
[ "$listed" = "$expected" ] || { echo "box $box lists $listed files, / holds $expected"; exit 1; }
echo "the box lists the $listed files of / and kept its root across a restart"

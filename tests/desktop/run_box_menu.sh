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
points=$(QT_QPA_PLATFORM=offscreen "$tool" menu "$width" "$height")
echo "menu bar and root row of the Running Programs box in a window of $width x $height: $points"
read -r box mx my rx ry <<< "$points"
[ -n "${ry:-}" ] || { echo "no Running Programs box, or no row for the root file system"; exit 1; }

start_program "$program"
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
xdotool mousemove $((mx + ox)) $((my + oy)); sleep 0.5
xdotool click 1; sleep 1
xdotool mousemove $((rx + ox)) $((ry + oy)); sleep 0.5
xdotool click 1; sleep 1
close_program || exit 1
after=$("$places" list "$data")
echo "boxes after the choice:"; echo "$after"
echo "$after" | grep -q "^$box \"/\" " || { echo "box $box was not pointed at /"; exit 1; }

start_program "$program"
close_program || exit 1
again=$("$places" list "$data")
[ "$again" = "$after" ] || { echo "a restart changed the boxes:"; diff <(echo "$after") <(echo "$again"); exit 1; }
listed=$(QT_QPA_PLATFORM=offscreen "$tool" files "$width" "$height" | awk -v i="$box" '$1 == i { print $NF }')
# Hidden files are listed too.
expected=$(find -L / -maxdepth 1 -type f | wc -l)
[ "$listed" = "$expected" ] || { echo "box $box lists $listed files, / holds $expected"; exit 1; }
echo "the box lists the $listed files of / and kept its root across a restart"

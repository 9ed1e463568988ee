#!/usr/bin/env bash
# A user handles the two boxes of a first start with the mouse in the real
# program: closes the second with its title strip, drags the first by its
# title bar and resizes it by its bottom-left corner. The boxes file then
# holds the moved and resized box alone, and a restart keeps it so.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"

start_program "$program"
read -r _ _ width height <<< "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print 0, 0, g[1], g[2] }')"
close_program || exit 1
before=$("$tool" list "$data")
echo "boxes of the first start:"; echo "$before"
places=$(QT_QPA_PLATFORM=offscreen "$tool" places "$width" "$height")
echo "where they are in a window of $width x $height:"; echo "$places"
[ "$(echo "$places" | wc -l)" -ge 2 ] || { echo "the first start did not make two boxes"; exit 1; }
read -r first fx fy _ _ cx cy <<< "$(echo "$places" | sed -n 1p)"
read -r second sx sy rx ry _ _ <<< "$(echo "$places" | sed -n 2p)"

start_program "$program"
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
# Presses at ($1, $2) and moves by ($3, $4): 3 pixels across first, which
# starts a drag of a box, then the rest in steps. The program takes the
# pointer's events in the order they come, however slowly it runs.
drag() {
  xdotool mousemove --sync $(($1 + ox)) $(($2 + oy)) mousedown 1
  xdotool mousemove --sync $(($1 + ox + 3)) $(($2 + oy))
  for step in 1 2 3 4 5; do
    xdotool mousemove --sync $(($1 + ox + $3 * step / 5)) $(($2 + oy + $4 * step / 5))
  done
  xdotool mouseup 1
}
# The strip docks on the current box's title bar: the second box is pressed
# first, then the pointer crosses its title bar, then its remove section is clicked.
xdotool mousemove --sync $((sx + ox)) $((sy + oy)) click 1
xdotool mousemove --sync $((rx + ox - 20)) $((ry + oy))
xdotool mousemove --sync $((rx + ox)) $((ry + oy)) click 1
# The Box Section of the first start is hardly wider than its boxes: the box
# goes down, and its bottom-left corner in and down in one move.
drag "$fx" "$fy" 3 40
xdotool mousemove --sync $((cx + ox + 1)) $((cy + oy + 39))
xdotool mousemove --sync $((cx + ox)) $((cy + oy + 40)) mousedown 1
xdotool mousemove --sync $((cx + ox + 40)) $((cy + oy + 70)) mouseup 1
close_program || exit 1
after=$("$tool" list "$data")
echo "boxes after the user's handling:"; echo "$after"

start_program "$program"
close_program || exit 1
again=$("$tool" list "$data")
[ "$again" = "$after" ] || { echo "a restart changed the boxes:"; diff <(echo "$after") <(echo "$again"); exit 1; }

[ "$(echo "$after" | wc -l)" = 1 ] || { echo "the closed box did not stay closed"; exit 1; }
read -r i _ l t w h <<< "$(echo "$before" | awk -v i="$first" '$1 == i { print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
read -r j _ L T W H <<< "$(echo "$after" | awk '{ print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
[ "$j" = "$first" ] || { echo "the box kept is $j, not the dragged box $first"; exit 1; }
near() { [ $(( ($1 - $2) * ($1 - $2) )) -le $((60 * 60)) ]; }
near "$T" $((${t%.*} + 600)) || { echo "the box was not moved by its title bar: $l,$t to $L,$T"; exit 1; }
near "$L" $((${l%.*} + 600)) && near "$W" $((${w%.*} - 600)) && near "$H" $((${h%.*} + 450)) ||
  { echo "the box was not resized by its corner: $l,$t ${w}x$h to $L,$T ${W}x$H"; exit 1; }
echo "moved, resized and the other box closed; a restart kept it so"

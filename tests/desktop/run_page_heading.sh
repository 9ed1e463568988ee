#!/usr/bin/env bash
# The page heading in the real program, pressed and held until its editor
# opens, then moved to the page's Button Section: the press drags the page
# there and leaves a page button, kept after a restart.
set -u
program="$1"
tool="$2"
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
places="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM=offscreen "$tool" where "$width" "$height")"
echo "$places"
place() { echo "$places" | awk -v w="$1" '$1 == w { print $2, $3 }'; }
read -r hx hy <<< "$(place heading)"
read -r bx by <<< "$(place buttons)"
[ -n "${hx:-}" ] && [ -n "${bx:-}" ] || { echo "the tool did not find the heading or the Button Section"; exit 1; }

xdotool windowactivate --sync "$window"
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

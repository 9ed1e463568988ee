#!/usr/bin/env bash
# A PageMenu entry dragged onto a button of the Stored Section, in the real
# program: the entry of a second page, "Errands", taken with the real mouse
# from the PageMenu the heading opened, and let go on the Stored Section's
# top button. Over that button the PageMenu, which holds the dragged entry,
# closes; the drag goes on all the same, and the drop makes a page button
# for "Errands" in the Stored Section, which the buttons file keeps.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"

add_page_after_first_start "$program" "$tool" Errands
close_program || exit 1

start_program "$program"
find_places "$tool" >/dev/null
read -r hx hy <<< "$(place heading)"
read -r ex ey <<< "$(named_place page Errands)"
read -r tx ty <<< "$(place storedbutton)"
[ -n "${hx:-}" ] && [ -n "${ex:-}" ] && [ -n "${tx:-}" ] ||
  { echo "no \"Errands\" in the PageMenu or no button in the Stored Section"; exit 1; }
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
xdotool windowactivate --sync "$window"
dump_window "$session/closed.xwd"
menu_shown() { shows_new_colour "$session/closed.xwd" $((ex - 30)) $((ey - 5)) 60 10 20; }
xdotool mousemove --window "$window" "$hx" "$hy" click 1
wait_until menu_shown || { echo "the PageMenu did not open"; exit 1; }
echo "dragging the entry of \"Errands\" at $ex,$ey onto the Stored Section's top button at $tx,$ty"
xdotool mousemove --sync $((ox + ex)) $((oy + ey)) mousedown 1
glide $((ox + ex)) $((oy + ey)) $((ox + tx)) $((oy + ty))
wait_until eval '! menu_shown' || { echo "the PageMenu stayed open over the Stored Section's button"; exit 1; }
xdotool mouseup 1
close_program || exit 1

made="$("$tool" buttons)"
echo "$made" | awk -F '\t' '$1 == "Errands" && $3 == "" { found = 1 } END { exit !found }' ||
  { echo "no page button for \"Errands\" in the Stored Section in the buttons file:"; echo "$made"; exit 1; }
echo "the entry of \"Errands\" dropped on the Stored Section's top button became a page button there"

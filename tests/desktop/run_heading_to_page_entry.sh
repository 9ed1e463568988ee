#!/usr/bin/env bash
# The page heading dragged onto another page's PageMenu entry, in the real
# program: the sample page's heading, taken with the real mouse and moved
# along its row beside the MainPanel, which opens the PageMenu, onto the
# entry of a second page, "Errands", which turns to that page. Let go
# there, it becomes a page button on "Errands" for the sample page, the
# page whose heading was taken, and the buttons file keeps it.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"

add_page_after_first_start "$program" "$tool" Errands
close_program || exit 1

show_first_page_at_next_start "$program" "$tool"

start_program "$program"
find_places "$tool" >/dev/null
read -r hx hy <<< "$(place heading)"
read -r sx sy <<< "$(place buttons)"
read -r gx gy <<< "$(place dragheading)"
read -r mx my <<< "$(place dragmenu)"
read -r ex ey <<< "$(named_place dragpage Errands)"
[ -n "${hx:-}" ] && [ -n "${gx:-}" ] && [ -n "${ex:-}" ] || { echo "no \"Errands\" in the PageMenu a drag opens"; exit 1; }
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')

dump_window "$session/before.xwd"
menu_shown() { shows_new_colour "$session/before.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
sample_shown() { shows_colour $((sx - 150)) $((sy - 100)) 300 200 FFFFDC 200; }
sample_shown || { echo "the sample page is not in sight at the start"; exit 1; }
echo "dragging the heading from $hx,$hy along its row to $gx,$gy onto \"Errands\" at $ex,$ey"
xdotool windowactivate --sync "$window"
xdotool mousemove --sync $((ox + hx)) $((oy + hy)) mousedown 1
glide $((ox + hx)) $((oy + hy)) $((ox + gx)) $((oy + gy))
wait_until menu_shown || { echo "the heading dragged along its row opened no PageMenu"; exit 1; }
glide $((ox + gx)) $((oy + gy)) $((ox + ex)) $((oy + ey))
wait_until eval '! sample_shown' || { echo "resting on \"Errands\" did not turn to it"; exit 1; }
xdotool mouseup 1
wait_until eval '! menu_shown' || { echo "the PageMenu stayed open after the drop on its entry"; exit 1; }
close_program || exit 1

made="$("$tool" buttons)"
on() { echo "$made" | awk -F '\t' -v n="$1" -v p="$2" '$1 == n && $3 == p { c++ } END { print c + 0 }'; }
[ "$(on "$first" Errands)" = 1 ] || { echo "no page button \"$first\" on \"Errands\" in the buttons file:"; echo "$made"; exit 1; }
[ "$(on Errands Errands)" = 0 ] || { echo "a page button for \"Errands\" on \"Errands\" itself:"; echo "$made"; exit 1; }
echo "the heading of \"$first\" dropped on the entry of \"Errands\" became a page button for \"$first\" there"

#!/usr/bin/env bash
# A button dragged onto another page's PageMenu entry, in the real program:
# the sample web button, taken on the sample page with the real mouse, up
# the heading's row beside the MainPanel, which opens the PageMenu, over the
# sample page's own entry, where a drop would leave it where it lies, and
# onto the entry of a second page, "Errands", which turns to that page. The
# InfoBar says something else over the two entries; let go on "Errands",
# the button is copied there and stays on the sample page, and the buttons
# file keeps both.
set -u
program="$1"
tool="$2"
drop_tool="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"

add_page_after_first_start "$program" "$tool" Errands
close_program || exit 1

show_first_page_at_next_start "$program" "$tool"

start_program "$program"
# Tall enough that the sample page's web button is in view.
xdotool windowsize --sync "$window" 1200 860
read -r width height <<< "$(size)"
copy="$(mktemp -d -p "$session")"
cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
IFS=$'\t' read -r nick from to < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$drop_tool" where "$width" "$height")
[ -n "${to:-}" ] || { echo "no file button on the sample page shown at the start"; exit 1; }
find_places "$tool" >/dev/null
read -r bx by <<< "$from"
read -r sx sy <<< "$(place buttons)"
read -r gx gy <<< "$(place dragheading)"
read -r mx my <<< "$(place dragmenu)"
read -r ex ey <<< "$(named_place dragpage Errands)"
read -r px py <<< "$(named_place dragpage "$first")"
read -r ix iy <<< "$(place infobar)"
[ -n "${gx:-}" ] && [ -n "${ex:-}" ] && [ -n "${px:-}" ] || { echo "no pages in the PageMenu a drag opens"; exit 1; }
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')

dump_window "$session/before.xwd"
menu_shown() { shows_new_colour "$session/before.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
sample_shown() { shows_colour $((sx - 150)) $((sy - 100)) 300 200 FFFFDC 200; }
sample_shown || { echo "the sample page is not in sight at the start"; exit 1; }
echo "dragging \"$nick\" from $bx,$by up the heading's row at $gx,$gy onto \"Errands\" at $ex,$ey"
xdotool windowactivate --sync "$window"
xdotool mousemove --sync $((ox + bx)) $((oy + by)) mousedown 1
glide $((ox + bx)) $((oy + by)) $((ox + gx)) $((oy + gy))
wait_until menu_shown || { echo "the drag up the heading's row opened no PageMenu"; exit 1; }
# The InfoBar's words once the window no longer changes: two dumps a tenth
# of a second apart alike there, the last kept in $1.
infobar_settled() {
  dump_window "$session/a.xwd" && sleep 0.1 && dump_window "$1" &&
    python3 "$(dirname "$0")/same_pixels.py" "$session/a.xwd" "$1" 0 $((iy - 8)) "$width" 16
}
glide $((ox + gx)) $((oy + gy)) $((ox + px)) $((oy + py))
wait_until infobar_settled "$session/own.xwd" || { echo "the InfoBar never settled over \"$first\""; exit 1; }
glide $((ox + px)) $((oy + py)) $((ox + ex)) $((oy + ey))
wait_until eval '! sample_shown' || { echo "resting on \"Errands\" did not turn to it"; exit 1; }
wait_until infobar_settled "$session/other.xwd" || { echo "the InfoBar never settled over \"Errands\""; exit 1; }
python3 "$(dirname "$0")/same_pixels.py" "$session/own.xwd" "$session/other.xwd" 0 $((iy - 8)) "$width" 16 &&
  { echo "the InfoBar said the same over \"$first\", where a drop leaves the button, as over \"Errands\", where it copies"; exit 1; }
xdotool mouseup 1
wait_until eval '! menu_shown' || { echo "the PageMenu stayed open after the drop on its entry"; exit 1; }
close_program || exit 1

made="$("$tool" buttons)"
on() { echo "$made" | awk -F '\t' -v n="$nick" -v p="$1" '$1 == n && $3 == p { c++ } END { print c + 0 }'; }
[ "$(on Errands)" = 1 ] || { echo "no copy of \"$nick\" on \"Errands\" in the buttons file:"; echo "$made"; exit 1; }
[ "$(on "$first")" = 1 ] || { echo "\"$nick\" is not on \"$first\" once in the buttons file:"; echo "$made"; exit 1; }
echo "\"$nick\" dropped on the entry of \"Errands\" was copied there and stayed on \"$first\""

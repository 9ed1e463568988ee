#!/usr/bin/env bash
# What another program drags over the PageMenu's entries, in the real
# program: "file" (a file as a file manager offers it), "web" (a web address
# as a text, from a site on this machine) or "text" (plain words, offered as
# a text editor offers its selection, as a move). Dragged over the Button
# Section of a second, empty page, it opens the PageMenu beside the
# MainPanel; resting on the sample page's name, it turns to that page; let
# go there, it becomes a button on that page, the PageMenu closes, and the
# buttons file keeps the button on that page.
set -u
kind="$1"
program="$2"
tool="$3"
drag_tool="$4"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"

# A second page, "Errands", added through the PageMenu as a user adds one:
# it is the page shown at the next start.
add_page_after_first_start "$program" "$tool" Errands
close_program || exit 1

# The empty "Errands" shown; the drag goes to the sample page, whose Text
# Blocks' colour in the Button Section shows that page.
start_program "$program"
find_places "$tool"
read -r bx by <<< "$(place buttons)"
read -r mx my <<< "$(place dragmenu)"
read -r ax ay <<< "$(place dragadd)"
read -r ex ey <<< "$(named_place dragpage "$first")"
[ -n "${bx:-}" ] && [ -n "${mx:-}" ] && [ -n "${ex:-}" ] || { echo "no \"$first\" in the PageMenu a drag opens"; exit 1; }
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')

case "$kind" in
  file)
    item="$session/dragged note.txt"
    echo "a note" >"$item"
    nick="dragged note.txt"
    show_drag_source source "$item"
    ;;
  web)
    nick="Reading List"
    python3 "$(dirname "$0")/title_service.py" "$nick" "$session/asked" >"$session/port" &
    pids="$pids $!"
    wait_until test -s "$session/port" || { echo "the web site did not start"; exit 1; }
    item="http://127.0.0.1:$(cat "$session/port")/reading"
    show_drag_source text "$item"
    ;;
  text)
    item="pick up the parcel"
    nick="$item"
    show_drag_source text "$item"
    ;;
  *) echo "no kind $kind"; exit 2 ;;
esac

dump_window "$session/before.xwd"
menu_shown() { shows_new_colour "$session/before.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
# After the drop the pointer rests on the button it made, framed, its Caddie
# beside it: the menu is looked for lower, at its "(Add a New Page)".
add_entry_shown() { shows_new_colour "$session/before.xwd" $((ax - 30)) $((ay - 8)) 60 16 20; }
sample_shown() { shows_colour $((bx - 150)) $((by - 100)) 300 200 FFFFDC 200; }
# A drag source sends a move it held back, while the window had not
# answered the last one, only with the next move: the pointer rests on the
# name as a user's hand does, by a pixel this way or that, until the sample
# page shows.
nudge=0
rest_on_name() {
  nudge=$((1 - nudge))
  xdotool mousemove --sync $((ox + ex + nudge)) $((oy + ey))
  sample_shown
}
sample_shown && { echo "the sample page is in sight before the drag"; exit 1; }
echo "dragging $item ($kind) over the Button Section at $bx,$by, then onto \"$first\" at $ex,$ey"
xdotool mousemove --sync "$sx" "$sy" mousedown 1
drag_into $((ox + bx)) $((oy + by)) || { echo "the Button Section did not take the drag"; exit 1; }
wait_until menu_shown || { echo "the drag over the Button Section opened no PageMenu beside the MainPanel"; exit 1; }
glide $((ox + bx)) $((oy + by)) $((ox + ex)) $((oy + ey))
wait_until rest_on_name || { echo "resting on \"$first\" in the PageMenu did not turn to that page"; exit 1; }
add_entry_shown || { echo "the open PageMenu's \"(Add a New Page)\" was not seen"; exit 1; }
xdotool mouseup 1
wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
grep -q accepted "$session/source.log" || { echo "the program never took the drag"; exit 1; }
if [ "$kind" = text ]; then
  grep -q "text kept" "$session/source.log" || { echo "the other program lost its text: the drop was a move"; exit 1; }
fi
wait_until eval '! add_entry_shown' || { echo "the PageMenu stayed open after the drop on its entry"; exit 1; }
close_program || exit 1
made="$("$tool" buttons)"
echo "$made" | awk -F '\t' -v n="$nick" -v t="$item" -v p="$first" '$1 == n && $2 == t && $3 == p { found = 1 } END { exit !found }' ||
  { echo "no button \"$nick\" for $item on \"$first\" in the buttons file:"; echo "$made"; exit 1; }
echo "$item ($kind) turned the page to \"$first\" on its PageMenu entry and became a button there"

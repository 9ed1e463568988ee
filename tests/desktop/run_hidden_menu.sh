#!/usr/bin/env bash
# A user drops a folder from another program on the Box Section below the
# Running Programs box of a first start, in the real program: the new box
# lies over the right of that box. The user opens the new box's menu, then
# clicks the Running Programs box's title, which brings that box in front of
# the open menu, and clicks the new box's menu bar again: the menu shows, as
# it showed when first opened; the next click closes it.
set -u
program="$1"
tool="$2"
source_tool="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/data"
folder="$session/Dropped folder"
mkdir -p "$XDG_DATA_HOME" "$folder"
echo "a note" > "$folder/note.txt"

start_program "$program"
read -r width height <<< "$(size)"
close_program || exit 1
copy="$session/copy"
mkdir "$copy" && cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
points=$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" cover "$width" "$height" "$folder")
echo "the drop, the new box's menu bar, the Running Programs box's title and the menu's middle: $points"
read -r dx dy bx by ax ay mx my <<< "$points"
[ -n "${my:-}" ] || { echo "the boxes do not lie as the steps need in a window of $width x $height"; exit 1; }
# A small piece of the menu's middle, which the Running Programs box hides.
menu() { echo $((mx - 12)) $((my - 4)) 24 8; }

start_program "$program"
wait_until started || { echo "start-up did not end"; exit 1; }
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
# Whether the piece of the menu shows as in the dump $1.
shown_as() { dump_window "$session/now.xwd" && python3 "$(dirname "$0")/same_pixels.py" "$1" "$session/now.xwd" $(menu); }
not_shown_as() { ! shown_as "$1"; }
dump_window "$session/bare.xwd"
start_drag_source "$source_tool" source "$folder"
xdotool mousemove --sync "$sx" "$sy" mousedown 1
drag_into $((ox + dx)) $((oy + dy)) || { echo "the Box Section did not take the drag"; exit 1; }
xdotool mouseup 1
wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
wait_new_colour "$session/bare.xwd" $((bx - 20)) $((by - 6)) 40 12 20 || { echo "no box showed at the drop"; exit 1; }
xdotool windowactivate --sync "$window"
# The folder list there names the session's folders, which differ at each
# run: the menu is seen by the change it makes to the box's look.
dump_window "$session/dropped.xwd"
xdotool mousemove --sync $((ox + bx)) $((oy + by)) click 1
wait_until not_shown_as "$session/dropped.xwd" || { echo "the new box's menu did not open"; exit 1; }
dump_window "$session/open.xwd"
xdotool mousemove --sync $((ox + ax)) $((oy + ay)) click 1
wait_until not_shown_as "$session/open.xwd" || { echo "the Running Programs box did not come in front of the menu"; exit 1; }
xdotool mousemove --sync $((ox + bx)) $((oy + by)) click 1
wait_until shown_as "$session/open.xwd" || { echo "a click on the menu bar did not show the menu the other box hid"; exit 1; }
# Elsewhere on the bar: a second click at once on the same spot would be
# the second click of a double click.
xdotool mousemove --sync $((ox + bx - 20)) $((oy + by)) click 1
wait_until not_shown_as "$session/open.xwd" || { echo "the next click did not close the menu"; exit 1; }
close_program || exit 1
echo "the menu hidden by the other box showed at the click on its bar, and closed at the next"

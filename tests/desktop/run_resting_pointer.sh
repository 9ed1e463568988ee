#!/usr/bin/env bash
# What the window shows under a pointer resting after a click that laid it
# out anew, in the real program: the sample page chosen from the PageMenu by
# a click, the pointer left where the page's name was, the window shows what
# a move of the pointer shows there (the InfoBar's hint, the hover frame, the
# Caddie), not what lay there before the page turned.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"

add_page_after_first_start "$program" "$tool" Errands
close_program || exit 1

start_program "$program"
find_places "$tool"
read -r hx hy <<< "$(place heading)"
read -r bx by <<< "$(place buttons)"
read -r ex ey <<< "$(named_place page "$first")"
[ -n "${hx:-}" ] && [ -n "${bx:-}" ] && [ -n "${ex:-}" ] || { echo "no \"$first\" in the PageMenu"; exit 1; }
sample_shown() { shows_colour $((bx - 150)) $((by - 100)) 300 200 FFFFDC 200; }
# The window once nothing in it changes any more: two dumps a tenth of a
# second apart alike.
settled() {
  dump_window "$session/a.xwd" && sleep 0.1 && dump_window "$session/b.xwd" && cmp -s "$session/a.xwd" "$session/b.xwd"
}

xdotool windowactivate --sync "$window"
sample_shown && { echo "the sample page is in sight before the click"; exit 1; }
dump_window "$session/closed.xwd"
xdotool mousemove --window "$window" "$hx" "$hy" click 1
wait_new_colour "$session/closed.xwd" $((ex - 30)) $((ey - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
xdotool mousemove --window "$window" "$ex" "$ey" click 1
wait_until sample_shown || { echo "the click on \"$first\" did not turn to it"; exit 1; }
wait_until settled || { echo "the window never settled after the page turn"; exit 1; }
cp "$session/b.xwd" "$session/resting.xwd"

# A move there and back: a window that had told the resting pointer's
# control already shows the same.
xdotool mousemove_relative 1 0
xdotool mousemove_relative -- -1 0
wait_until settled || { echo "the window never settled after the move"; exit 1; }
cmp -s "$session/resting.xwd" "$session/b.xwd" ||
  { echo "a move of the resting pointer changed the window: after the page turn it showed what lay there before"; exit 1; }
close_program || exit 1
echo "after the page turn the window showed what lies under the resting pointer"

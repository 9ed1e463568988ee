#!/usr/bin/env bash
# The first start's page: the user rests the pointer on the empty part of the
# Button Section below the sample buttons, where the Clipboard Caddie shows
# the picture of the background's action, and clicks. The InfoBar said the
# click hides the Box Section; the click hides it: the MainPanel comes over
# the part of the Box Section that was in sight.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

start_program "$program"
# Tall enough that the sample page leaves room below its buttons.
xdotool windowsize --sync "$window" 1200 860
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
# The tool's own first start, on a data folder as empty, in a window of the
# same size: where the empty part lies, and what the InfoBar says there.
first="$(mktemp -d)"
read -r x y bx by bw bh words < <(XDG_DATA_HOME="$first" QT_QPA_PLATFORM="$tool_platform" "$tool" background "$width" "$height")
[ -n "${words:-}" ] || { echo "no room below the sample buttons"; exit 1; }
echo "at $x,$y the InfoBar says: $words"
[ "$words" = "Click to hide the Box Section of the page" ] || { echo "the hint offers no hide"; exit 1; }
[ "$bw" -ge 20 ] || { echo "the Box Section is not in sight ($bw pixels)"; exit 1; }

xdotool windowactivate --sync "$window"
dump_window "$session/before.xwd"
xdotool mousemove --window "$window" "$x" "$y"
# The Caddie appears under the pointer.
wait_new_colour "$session/before.xwd" $((x - 8)) $((y - 8)) 16 16 6 || { echo "the Caddie did not appear"; exit 1; }
dump_window "$session/shown.xwd"
xdotool click 1
wait_new_colour "$session/shown.xwd" "$bx" "$by" "$bw" "$bh" $((bw * bh / 4)) ||
  { echo "the click left the Box Section in sight at $bx,$by ${bw}x$bh"; exit 1; }
close_program || exit 1
echo "the click hid the Box Section"

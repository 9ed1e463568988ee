#!/usr/bin/env bash
# The first start's page: the user rests the pointer on the empty part of the
# Button Section below the sample buttons, where the Clipboard Caddie shows
# the picture of the background's action, and clicks. The InfoBar said the
# click hides the Box Section; the click hides it: the MainPanel comes over
# the part of the Box Section that was in sight.
# With "bring-back" the Caddie comes back under the resting pointer with the
# next action; the user clicks on it a little to the right, which brings the
# Box Section back, and moves the pointer in one step to the bare Box Section
# just right of its divider, where the InfoBar says a click hides it again;
# the click there hides it.
set -u
program="$1"
tool="$2"
then="${3:-}"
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
if [ "$then" = bring-back ]; then
  again="$(mktemp -d)"
  read -r jx jy kx ky kw kh jwords < <(XDG_DATA_HOME="$again" QT_QPA_PLATFORM="$tool_platform" "$tool" bring-back "$width" "$height")
  echo "brought back, at $jx,$jy the InfoBar says: ${jwords:-}"
  [ "${jwords:-}" = "Click to hide the Box Section of the page" ] || { echo "the hint there offers no hide"; exit 1; }
  [ "$kw" -ge 20 ] || { echo "the Box Section brought back is not in sight ($kw pixels)"; exit 1; }
fi

# Moves the pointer in one step to $1,$2, where the Caddie comes under it,
# and clicks; the rectangle $3 $4 $5 $6 (x y width height) must change its
# look, as the Box Section does when it hides or comes back.
click_there() {
  dump_window "$session/before.xwd"
  xdotool mousemove --window "$window" "$1" "$2"
  wait_new_colour "$session/before.xwd" $(($1 - 8)) $(($2 - 8)) 16 16 6 || { echo "no Caddie came to $1,$2"; exit 1; }
  dump_window "$session/shown.xwd"
  xdotool click 1
  wait_new_colour "$session/shown.xwd" "$3" "$4" "$5" "$6" $(($5 * $6 / 4)) ||
    { echo "the click at $1,$2 left $3,$4 ${5}x$6 as it was"; exit 1; }
}

xdotool windowactivate --sync "$window"
click_there "$x" "$y" "$bx" "$by" "$bw" "$bh"
echo "the click hid the Box Section"
if [ "$then" = bring-back ]; then
  # The layout changed under the resting pointer: the Caddie is back there,
  # as before the first move there was none.
  wait_new_colour "$session/before.xwd" $((x - 8)) $((y - 8)) 16 16 6 ||
    { echo "no Caddie came back under the pointer after the click"; exit 1; }
  # Far enough from the first press not to make a double click; the Caddie
  # follows the pointer, so the click lands on it.
  dump_window "$session/shown.xwd"
  xdotool mousemove --window "$window" $((x + 20)) "$y" click 1
  wait_new_colour "$session/shown.xwd" "$kx" "$ky" "$kw" "$kh" $((kw * kh / 4)) ||
    { echo "the click on the Caddie at $((x + 20)),$y left the Box Section hidden"; exit 1; }
  echo "the Caddie came back under the pointer; a click on it brought the Box Section back"
  click_there "$jx" "$jy" "$kx" "$ky" "$kw" "$kh"
  echo "the click on the bare Box Section hid it"
fi
close_program || exit 1

#!/usr/bin/env bash
# Another program puts a web address on the clipboard; the user moves the
# pointer over the empty part of the page's Button Section, where the
# Clipboard Caddie appears, and clicks its content. The address is then a
# web-link button, saved when the program closes.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
address="https://caddie.example/page"
# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1

start_program "$program"
# Tall enough that the sample page leaves room below its buttons.
xdotool windowsize --sync "$window" 1200 860
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
read -r x y < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM=offscreen "$tool" where "$width" "$height")
[ -n "${y:-}" ] || { echo "no room below the page's buttons"; exit 1; }

"$tool" copy "$address" >"$session/copy.log" 2>&1 &
owner=$!
pids="$pids $owner"
for _ in $(seq 100); do grep -q copied "$session/copy.log" && break; sleep 0.1; done
grep -q copied "$session/copy.log" || { echo "the clipboard owner did not start"; exit 1; }
# The watch looks at the clipboard every 300 ms.
sleep 1
echo "pointer to $x,$y, then onto the Caddie's content"
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$x" "$y" sleep 0.5
# The Caddie's right edge follows the pointer; its content lies 28 pixels left.
xdotool mousemove --window "$window" $((x - 28)) "$y" sleep 0.5 click 1
# The click fetches the page's title; without a network that takes a few seconds.
sleep 6
close_program || exit 1
kill "$owner" 2>/dev/null
if ! "$tool" has "$address"; then echo "no button for $address was saved"; exit 1; fi
echo "the Caddie made a button for $address"

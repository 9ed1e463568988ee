#!/usr/bin/env bash
# Under a tiling window manager (i3), which takes every dock window full
# width into a bar of its own: the program leaves the desktop usable. The
# ZipLines lie on the edges as asked and the manager holds none of them, the
# main window is tiled on the screen, no error box comes, a click on a line
# brings the window back from another workspace, and a close ends the
# program with status 0. With $2 "fullscreen" another program shown full
# screen covers the lines, as it covers panels, until it is left.
set -u
program="$1"
mode="${2:-}"
export PM_WM=i3
. "$(dirname "$0")/xvfb_session.sh"
command -v i3-msg >/dev/null && command -v xlogo >/dev/null || no_x "i3-msg or xlogo is missing"
export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

wait_zip_lines_on_edges "$screen_width" "$screen_height" || exit 1
# The manager's bars hold no window of the program.
docked=$(i3-msg -t get_tree | python3 -c '
import json, sys
def docked(node, inside):
    inside = inside or node.get("type") == "dockarea"
    found = [node["window"]] if inside and node.get("window") else []
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found += docked(child, inside)
    return found
print(" ".join(hex(w) for w in docked(json.load(sys.stdin), False)))')
[ -z "$docked" ] || { echo "i3 took windows into its bars: $docked"; exit 1; }
# The main window, tiled alone on its workspace, fills most of the screen.
read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_width" ] || [ $((y + h)) -gt "$screen_height" ] ||
  [ $((w * 2)) -lt "$screen_width" ] || [ $((h * 2)) -lt "$screen_height" ]; then
  echo "the main window lies at $x,$y ${w}x$h on the ${screen_width}x$screen_height screen"
  exit 1
fi
no_error_box() {
  [ -z "$(window_of_type DIALOG)" ] && return
  echo "an error box came: $(xdotool getwindowname "$(window_of_type DIALOG)")"
  return 1
}
no_error_box || exit 1

# Another program fills a second workspace; the right line lies over it.
i3-msg -q workspace 2
start_other_in_front
if [ "$mode" = fullscreen ]; then
  i3-msg -q fullscreen enable
  wait_until lines_stacked under "$other" || { echo "the ZipLines stayed above a full-screen window"; exit 1; }
  i3-msg -q fullscreen disable
  wait_until lines_stacked above "$other" || { echo "the ZipLines stayed under a window no longer full screen"; exit 1; }
fi
click_brings_back $((screen_width - 1)) $((screen_height / 2))
no_error_box || exit 1
close_program || exit 1
echo "under i3 the desktop stayed usable and a line brought the window back"

#!/usr/bin/env bash
# The user has gone to another virtual desktop: a click on a ZipLine shows
# the main window's desktop again and gives the window the focus, under the
# window manager PM_WM. $2 names where the pointer is pushed against the
# screen's edge: "right" (its last column) or "bottom" (its last row), where
# a line must lie at any scale (QT_SCALE_FACTOR) and whatever the monitors.
set -u
program="$1"
edge="$2"
. "$(dirname "$0")/xvfb_session.sh"
export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
read -r width height < <(xdotool getdisplaygeometry)

# The lines are shown as start-up ends: four thin windows of the program.
lines_shown() {
  [ "$(xwininfo -root -tree | awk '/"Pendrowmack": \("pendrowmack"/ { split($(NF - 1), g, /[x+]/); if (g[1] <= 4 || g[2] <= 4) n++ }
    END { print n + 0 }')" = 4 ]
}
wait_until lines_shown || { echo "the four ZipLines did not show"; exit 1; }

[ "$(xdotool get_num_desktops)" -ge 2 ] || xdotool set_num_desktops 2
on_desktop() { [ "$(xdotool get_desktop)" = "$1" ]; }
xdotool set_desktop 1
wait_until on_desktop 1 || { echo "$window_manager did not go to the second desktop"; exit 1; }

case "$edge" in
  right) x=$((width - 1)); y=$((height / 2)) ;;
  bottom) x=$((width / 2)); y=$((height - 1)) ;;
esac
xdotool mousemove "$x" "$y" click 1
brought_back() { on_desktop 0 && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
if ! wait_until brought_back; then
  echo "a click at $x,$y left desktop $(xdotool get_desktop) shown, the active window" \
    "$(xdotool getactivewindow 2>/dev/null) (the program's: $window)"
  exit 1
fi
close_program || exit 1
echo "a click on the $edge edge brought the window back under $window_manager"

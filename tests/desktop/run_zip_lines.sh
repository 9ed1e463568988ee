#!/usr/bin/env bash
# The user has gone to another virtual desktop: a click on a ZipLine shows
# the main window's desktop again and gives the window the focus, under the
# window manager PM_WM. $2 names where the pointer is pushed against the
# screen's edge: "right" (its last column) or "bottom" (its last row), where
# a line must lie at any scale (QT_SCALE_FACTOR) and whatever the monitors.
# With $3 "split" the screen becomes two monitors side by side while the
# program runs, as when one is plugged in: the lines go to the outer edges
# of both, the right one to the far monitor's, and back to the first
# monitor's edges when the second is taken away.
set -u
program="$1"
edge="$2"
split="${3:-}"
. "$(dirname "$0")/xvfb_session.sh"
command -v xlogo >/dev/null || no_x "xlogo is missing"
[ -z "$split" ] || command -v xrandr >/dev/null || no_x "xrandr is missing"
export XDG_DATA_HOME="$(mktemp -d)"
start_program "$program"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# The lines are shown as start-up ends: four thin windows of the program.
wait_zip_lines_on_edges "$screen_width" "$screen_height" || exit 1
# Edge strips to task bars, pagers and compositors: a dock's type, on every
# desktop.
for line in $(zip_line_places | cut -d' ' -f1); do
  props=$(xprop -id "$line" _NET_WM_WINDOW_TYPE _NET_WM_DESKTOP)
  grep -q '_NET_WM_WINDOW_TYPE_DOCK' <<<"$props" && grep -q '_NET_WM_DESKTOP(CARDINAL) = 4294967295' <<<"$props" ||
    { echo "ZipLine $line is not a dock on every desktop: $props"; exit 1; }
done

half=$((screen_width / 2))
# A monitor $1 of half the screen at x $2, on the output $3 in place of
# the output's own monitor, or on "none" beside it; its size in
# millimetres as at 96 dots an inch.
set_monitor() {
  xrandr --setmonitor "$1" "$half/$((half * 254 / 960))x$screen_height/$((screen_height * 254 / 960))+$2+0" "$3"
}
if [ -n "$split" ]; then
  output=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
  # First the left monitor alone: once the lines lie on its edges, the
  # program has taken in the change, and what follows comes after it.
  set_monitor LEFT 0 "$output" || { echo "xrandr could not set a monitor"; exit 1; }
  wait_zip_lines_on_edges "$half" "$screen_height" || exit 1
  set_monitor RIGHT "$half" none || { echo "xrandr could not add a second monitor"; exit 1; }
  wait_zip_lines_on_edges "$screen_width" "$screen_height" || exit 1
fi

[ "$(xdotool get_num_desktops)" -ge 2 ] || xdotool set_num_desktops 2
on_desktop() { [ "$(xdotool get_desktop)" = "$1" ]; }
xdotool set_desktop 1
wait_until on_desktop 1 || { echo "$window_manager did not go to the second desktop"; exit 1; }
# Another program comes in front there, over the whole screen: the window
# manager raises it, and the lines go back above it.
start_other_in_front -geometry "${screen_width}x$screen_height+0+0"
wait_until lines_stacked above "$other" || { echo "the ZipLines stayed under xlogo"; exit 1; }

case "$edge" in
  right) click_brings_back $((screen_width - 1)) $((screen_height / 2)) ;;
  bottom) click_brings_back $((screen_width / 2)) $((screen_height - 1)) ;;
esac

if [ -n "$split" ]; then
  xrandr --delmonitor RIGHT || { echo "xrandr could not take the second monitor away"; exit 1; }
  wait_zip_lines_on_edges "$half" "$screen_height" || exit 1
fi
close_program || exit 1
echo "a click on the $edge edge brought the window back under $window_manager"

#!/usr/bin/env bash
# The first start's divider double-clicked in the real program: the Button
# Section fills the window and the MainPanel is given up. The window closed
# by Alt+F4 and the program started again: the Button Section fills the
# window, no strip of the MainPanel shows at its right edge, and the closes
# of two starts that touch nothing write the data files as they found them.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
helpers="$(dirname "$0")"
mainpanel=808080

window_of_type() {
  for w in $(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1\b" && echo "$w" && return
  done
}
# Start-up has ended, and the page is laid out, once the splash has gone.
started() { [ -z "$(window_of_type SPLASH)" ]; }
# A band 40 pixels wide near the window's right edge, clear of the divider
# strip left there, between the top bar and the InfoBar.
strip() { echo $((width - 60)) 60 40 $((height - 120)); }
sums() { (cd "$data" && md5sum _PM*.dat); }

start_program "$program"
read -r width height <<< "$(size)"
close_program || exit 1
read -r dx dy < <(QT_QPA_PLATFORM="$tool_platform" "$tool" divider "$width" "$height")
[ -n "${dy:-}" ] || { echo "the tool found no divider"; exit 1; }

start_program "$program"
wait_until started || { echo "start-up did not end"; exit 1; }
dump_window "$session/shown.xwd"
python3 "$helpers/has_colour.py" "$session/shown.xwd" $(strip) "$mainpanel" 200 ||
  { echo "no MainPanel at the window's right before the double click"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$dx" "$dy" click --repeat 2 --delay 80 1
wait_until eval '! shows_colour $(strip) "$mainpanel" 20' ||
  { echo "the double click on the divider at $dx,$dy left the MainPanel in sight"; exit 1; }
close_program || exit 1
left="$(sums)"

for run in 1 2; do
  start_program "$program"
  wait_until started || { echo "start-up did not end"; exit 1; }
  if shows_colour $(strip) "$mainpanel" 20; then
    echo "start $run: a strip of the MainPanel shows at the window's right"
    exit 1
  fi
  close_program || exit 1
  [ "$(sums)" = "$left" ] || { echo "start $run, touching nothing, changed the data files"; exit 1; }
done
echo "the Button Section came back filling the window, twice"

#!/usr/bin/env bash
# An area of the first start's page fully expanded in the real program by
# the double click its hint names: the divider for the Button Section
# ("buttons", the default), the MainPanel's edge for the MainPanel
# ("mainpanel"), the page's background above the Box Section for the Box
# Section ("boxes"). The window closed by Alt+F4 and the program started
# again: the area fills the window as it was left, and the closes of two
# starts that touch nothing write the data files as they found them.
set -u
program="$1"
tool="$2"
area="${3:-buttons}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
mainpanel=808080
# Bands 40 pixels wide between the top bar and the InfoBar, seen for the
# MainPanel's colour: near the window's right edge, clear of the divider
# strip left there (the MainPanel given up); near its left edge (the
# MainPanel there); left of the narrowest MainPanel (the Box Section there).
# With the MainPanel over the band, at least "least" of its pixels have the
# MainPanel's colour (the smoothed text of the Button Section there gives a
# few hundred); 0 asks for none of it.
case "$area" in
  buttons) what="the Button Section" point=divider band_left='width - 60' least=0 ;;
  mainpanel) what="the MainPanel" point=edge band_left=40 least=5000 ;;
  boxes) what="the Box Section" point=back band_left='width - 200' least=0 ;;
  *) echo "no area $area"; exit 2 ;;
esac
band() { echo $((band_left)) 60 40 $((height - 120)); }
# The band shows the MainPanel's colour as the area filling the window has it.
filled() {
  if [ "$least" -gt 0 ]; then shows_colour $(band) "$mainpanel" "$least"; else ! shows_colour $(band) "$mainpanel" 20; fi
}
sums() { (cd "$data" && md5sum _PM*.dat); }

start_program "$program"
read -r width height <<< "$(size)"
close_program || exit 1
read -r dx dy < <(QT_QPA_PLATFORM="$tool_platform" "$tool" "$point" "$width" "$height")
[ -n "${dy:-}" ] || { echo "the tool found no $point"; exit 1; }

start_program "$program"
wait_until started || { echo "start-up did not end"; exit 1; }
if filled; then echo "the first start's window shows $what filling it already"; exit 1; fi
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$dx" "$dy" click --repeat 2 --delay 80 1
wait_until filled || { echo "the double click at $dx,$dy left $what short of filling the window"; exit 1; }
close_program || exit 1
left="$(sums)"

for run in 1 2; do
  start_program "$program"
  wait_until started || { echo "start-up did not end"; exit 1; }
  if ! filled; then
    echo "start $run: $what does not fill the window"
    exit 1
  fi
  close_program || exit 1
  [ "$(sums)" = "$left" ] || { echo "start $run, touching nothing, changed the data files"; exit 1; }
done
echo "$what came back filling the window, twice"

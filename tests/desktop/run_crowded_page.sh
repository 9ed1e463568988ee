#!/usr/bin/env bash
# A window with too little room for what it shows, in the real program.
# "secondary": the sample web button's nickname held until its editor opens
# and made 256 letters long, another page turned to and back, the window
# closed and the program started again on that page; a click with the
# secondary mouse button on the long-named button opens its Available
# Actions box in the Box Section, and no error box comes.
# "low": the main window made 40 pixels high and lower by wmctrl, then
# 1000 x 700 again: no error box comes, and the window draws its page again.
set -u
mode="$1"
program="$2"
pages_tool="${3:-}"
crowded_tool="${4:-}"
case "$mode" in secondary | low) ;; *) echo "unknown mode $mode"; exit 1 ;; esac
. "$(dirname "$0")/xvfb_session.sh"
command -v wmctrl >/dev/null || no_x "wmctrl is missing"

export XDG_DATA_HOME="$session/home"
no_error_box() {
  local box
  box=$(window_of_type DIALOG)
  [ -z "$box" ] || { echo "an error box came: $(xdotool getwindowname "$box")"; exit 1; }
}
# The client size of the main window is $1 x $2.
sized() { [ "$(size)" = "$1 $2" ]; }

if [ "$mode" = low ]; then
  start_program "$program"
  wait_until started || { echo "start-up did not end"; exit 1; }
  for height in 40 20 1; do
    wmctrl -i -r "$window" -e "0,100,100,640,$height"
    wait_until sh -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 640x'" ||
      { echo "the window manager did not make the window 640 wide"; exit 1; }
    echo "made $(size | tr ' ' x)"
  done
  dump_window "$session/low.xwd"
  wmctrl -i -r "$window" -e 0,100,100,1000,700
  wait_until sized 1000 700 || { echo "the window was not made 1000 x 700 again: $(size)"; exit 1; }
  # Below the top bar, where the low window showed nothing.
  wait_new_colour "$session/low.xwd" 0 100 1000 500 2000 || { echo "the page was not drawn again"; exit 1; }
  no_error_box
  echo "no error box; the page drawn again at 1000 x 700"
  close_program || exit 1
  exit 0
fi

# A click on the heading opens the PageMenu; once it shows, a click on the
# entry at $1 $2 turns to that page.
turn_page() {
  dump_window "$session/page.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/page.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
add_page_after_first_start "$program" "$pages_tool" Errands
close_program || exit 1
show_first_page_at_next_start "$program" "$pages_tool"
start_program "$program"
find_places "$pages_tool" >/dev/null
read -r hx hy <<< "$(place heading)"
read -r ax ay <<< "$(place add)"
read -r nx ny <<< "$(place websitename)"
read -r ex ey <<< "$(named_place page Errands)"
read -r fx fy <<< "$(named_place page "$first")"
[ -n "${nx:-}" ] && [ -n "${ex:-}" ] && [ -n "${fx:-}" ] || { echo "no sample web button or PageMenu entries in sight"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$nx" "$ny"
dump_window "$session/before.xwd"
xdotool mousedown 1
wait_new_colour "$session/before.xwd" $((nx - 20)) $((ny - 6)) 40 12 20 || { echo "the hold opened no nickname editor"; exit 1; }
xdotool mouseup 1
xdotool type --delay 5 "$(printf 'n%.0s' $(seq 256))"
xdotool key Return
turn_page "$ex" "$ey"
turn_page "$fx" "$fy"
close_program || exit 1

start_program "$program"
wait_until started || { echo "start-up did not end"; exit 1; }
find_places "$crowded_tool"
read -r lx ly <<< "$(place longname)"
read -r bx by bw bh <<< "$(echo "$places" | awk '$1 == "boxsection" { print $2, $3, $4, $5 }')"
[ -n "${lx:-}" ] || { echo "the long-named button is not in sight"; exit 1; }
[ "${bw:-0}" -ge 200 ] || { echo "the page's boxes have no room: the Box Section is ${bw:-0} pixels wide"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$lx" "$ly"
dump_window "$session/before.xwd"
xdotool click 3
# The box opens at the Box Section's left, beside the button.
wait_new_colour "$session/before.xwd" "$bx" $((ly - 10)) 200 100 400 ||
  { no_error_box; echo "no Available Actions box opened beside the button"; exit 1; }
no_error_box
echo "the Available Actions box opened in a Box Section ${bw} pixels wide; no error box"
close_program || exit 1

#!/usr/bin/env bash
# A nickname edit left open across a page turn, in the real program: the
# sample web button's nickname held until its editor opens, letters typed,
# another page turned to by the PageMenu and letters and Enter typed there,
# the first page turned back to, more letters and Enter. The saved buttons
# file then holds the first letters and the last as the nickname, and the
# keys typed on the other page changed no nickname, note or page name.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"
entry() { named_place page "$1"; }
# A click on the heading opens the PageMenu; once it shows, a click on the
# entry at $1 $2 turns to that page.
turn_page() {
  dump_window "$session/page.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/page.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
  dump_window "$session/menu.xwd"
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# A first start makes the sample page; a second page "Errands" is added
# through the PageMenu, and the sample page turned back to before the close.
add_page_after_first_start "$program" "$tool" Errands
turn_page $(entry "$first")
close_program || exit 1
[ "$("$tool" saved | cut -f2 | paste -sd '|')" = "$first|Errands" ] || { echo "\"Errands\" was not added"; exit 1; }

before="$("$tool" buttons)"
echo "$before" | grep -q '^Example Web Site	' || { echo "the sample web button was not saved"; exit 1; }
start_program "$program"
find_places "$tool"
read -r ax ay <<< "$(place add)"
read -r nx ny <<< "$(place websitename)"
read -r ex ey <<< "$(entry Errands)"
read -r fx fy <<< "$(entry "$first")"
[ -n "${nx:-}" ] && [ -n "${ax:-}" ] && [ -n "${ex:-}" ] && [ -n "${fx:-}" ] || { echo "no sample web button or PageMenu entries in sight"; exit 1; }
xdotool windowactivate --sync "$window"
# Held still, the press opens the editor over the nickname, its text selected.
hold_until_editor "$nx" "$ny" "nickname editor"
xdotool mouseup 1
xdotool type --delay 80 "Tra"
turn_page "$ex" "$ey"
xdotool type --delay 80 "zq"
xdotool key Return
turn_page "$fx" "$fy"
xdotool type --delay 80 "vel"
xdotool key Return
close_program || exit 1

after="$("$tool" buttons)"
expected="$(echo "$before" | awk -F '\t' -v OFS='\t' '$1 == "Example Web Site" { $1 = "Travel" } { print }')"
if [ "$after" != "$expected" ]; then
  echo "the saved buttons are not those before with the web button renamed \"Travel\":"
  diff <(echo "$expected") <(echo "$after")
  exit 1
fi
echo "the nickname edit took the keys before and after the page turn, none typed on \"Errands\""

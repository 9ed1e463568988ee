#!/usr/bin/env bash
# A user manages TaskPages through the page heading and the PageMenu in the
# real program: adds a page by name, switches to it and back, renames it by
# holding its entry and drags it onto the trash. After each step a restart
# finds the saved buttons file (and the page shown) as the user left them.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"

saved() { "$tool" saved | cut -f2; }
# Runs the tool ($1: shown or where) on a copy of the data folder, in a
# window of the program's present client size.
on_copy() {
  copy="$(mktemp -d)"
  cp -r "$data" "$copy/"
  XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" "$1" "$width" "$height"
}
# Starts the program and opens its PageMenu with a click on the heading, as
# the tool found it opens: sets places.
open_page_menu() {
  start_program "$program"
  read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
  places="$(on_copy where)"
  [ -n "$places" ] || { echo "the tool did not find the PageMenu"; exit 1; }
  echo "$places"
  xdotool windowactivate --sync "$window"
  read -r x y <<< "$(echo "$places" | awk '$1 == "heading" { print $2, $3 }')"
  read -r ax ay <<< "$(place add)"
  dump_window "$session/closed.xwd"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
  dump_window "$session/menu.xwd"
}
# Waits for something new to show at the point $1 $2 of the PageMenu opened.
wait_change_at() { wait_new_colour "$session/menu.xwd" $(($1 - 30)) $(($2 - 6)) 60 12 20; }
# Where the tool put the entry of page $1, or "(Add a New Page)" (add) or the trash.
entry() { echo "$places" | awk -v n="$1" '$1 == "page" { name = $4; for (i = 5; i <= NF; i++) name = name " " $i; if (name == n) print $2, $3 }'; }
place() { echo "$places" | awk -v w="$1" '$1 == w { print $2, $3 }'; }
# Closes the program, then starts it once more and closes it: what was saved
# must survive a restart.
close_and_restart() {
  close_program || exit 1
  start_program "$program"
  close_program || exit 1
}
shown() { on_copy shown; }
expect_pages() {
  got="$(saved | paste -sd '|')"
  [ "$got" = "$1" ] || { echo "$2: the saved pages are \"$got\", not \"$1\""; exit 1; }
}
expect_shown() {
  got="$(shown)"
  [ "$got" = "$1" ] || { echo "$2: the page shown after a restart is \"$got\", not \"$1\""; exit 1; }
}

# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1
first="$(saved)"
[ "$(echo "$first" | wc -l)" = 1 ] || { echo "a first start did not save one page: $first"; exit 1; }
echo "the first page: $first"

open_page_menu
read -r x y <<< "$(place add)"
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_change_at "$x" "$y" || { echo "no field for the new page's name opened"; exit 1; }
xdotool type --delay 80 "Errands"
xdotool key Return
close_and_restart
expect_pages "$first|Errands" "added"
expect_shown "Errands" "added"

open_page_menu
read -r x y <<< "$(entry "$first")"
[ -n "${x:-}" ] || { echo "no entry of \"$first\""; exit 1; }
xdotool mousemove --window "$window" "$x" "$y" click 1
close_and_restart
expect_pages "$first|Errands" "switched back"
expect_shown "$first" "switched back"

open_page_menu
read -r x y <<< "$(entry Errands)"
[ -n "${x:-}" ] || { echo "no entry of \"Errands\""; exit 1; }
# Held still, the press opens the name field.
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
wait_change_at "$x" "$y" || { echo "a hold on \"Errands\" opened no name field"; exit 1; }
xdotool mouseup 1
xdotool type --delay 80 "Chores"
xdotool key Return
close_and_restart
expect_pages "$first|Chores" "renamed"
expect_shown "Chores" "renamed"

open_page_menu
read -r fx fy <<< "$(entry Chores)"
read -r tx ty <<< "$(place trash)"
[ -n "${fx:-}" ] && [ -n "${tx:-}" ] || { echo "no entry of \"Chores\" or no trash"; exit 1; }
echo "dragging \"Chores\" from $fx,$fy to the trash at $tx,$ty"
xdotool mousemove --window "$window" "$fx" "$fy" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$window" $((fx + (tx - fx) * step / 8)) $((fy + (ty - fy) * step / 8))
done
xdotool mouseup 1
close_and_restart
expect_pages "$first" "removed"
expect_shown "$first" "removed"
echo "added, switched to and back, renamed and removed; each step kept after a restart"

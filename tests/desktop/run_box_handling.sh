#!/usr/bin/env bash
# A user handles the two boxes of a first start with the mouse in the real
# program: closes the second with its title strip, drags the first by its
# title bar and resizes it by its bottom-left corner. The boxes file then
# holds the moved and resized box alone, and a restart keeps it so.
# "outside SOURCE_TOOL": a folder dragged from another program (the drag
# source of SOURCE_TOOL) onto the bare Box Section right of the first start's
# boxes makes a box that lies wholly in sight, left of the MainPanel.
# "outside SOURCE_TOOL PAGES_TOOL": then a page added through the PageMenu,
# and the first page turned back to: the box still lies wholly in sight.
set -u
program="$1"
tool="$2"
mode="${3:-handling}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"

if [ "$mode" = outside ]; then
  source_tool="$4"
  start_program "$program"
  # A window narrower than the first start's, as a laptop's screen gives.
  xdotool windowsize --sync "$window" 900 675
  read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
  close_program || exit 1
  # Bare room right of the boxes, made as a user makes it: the Button
  # Section narrowed by 150 pixels at its divider.
  read -r dx dy < <(QT_QPA_PLATFORM="$tool_platform" "$tool" divider "$width" "$height")
  start_program "$program"
  read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
  xdotool windowactivate --sync "$window"
  xdotool mousemove --sync $((ox + dx)) $((oy + dy)) mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((ox + dx - 30 * step)) $((oy + dy))
  done
  xdotool mouseup 1
  close_program || exit 1
  before=$("$tool" list "$data")
  read -r tx ty < <(QT_QPA_PLATFORM="$tool_platform" "$tool" spot "$width" "$height")
  [ -n "${ty:-}" ] || { echo "no bare Box Section right of the boxes in a window of $width x $height"; exit 1; }
  folder="$(mktemp -d)/Dropped folder"
  mkdir -p "$folder"
  echo "a note" > "$folder/note.txt"

  start_program "$program"
  read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
  dump_window "$session/bare.xwd"
  start_drag_source "$source_tool" source "$folder"
  echo "dragging \"$folder\" from the other program to the bare Box Section at $tx,$ty"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  drag_into $((ox + tx)) $((oy + ty)) || { echo "the Box Section did not take the drag"; exit 1; }
  xdotool mouseup 1
  wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
  # As a user waits for the box to show where the folder was dropped.
  wait_new_colour "$session/bare.xwd" $((tx - 20)) $((ty - 8)) 40 16 40 || { echo "no box showed at the drop"; exit 1; }
  close_program || exit 1
  made=$("$tool" list "$data" | grep -vxF -f <(echo "$before") | grep -F "\"$folder")
  [ -n "$made" ] || { echo "no box for the dropped folder in the boxes file"; exit 1; }
  box=${made%% *}
  # The box lies wholly in sight on the page shown ($1: when).
  expect_box_in_sight() {
    sight=$(QT_QPA_PLATFORM="$tool_platform" "$tool" sight "$width" "$height")
    echo "$1: boxes, their left and right, and the MainPanel's left:"; echo "$sight"
    read -r _ left right panel < <(echo "$sight" | awk -v i="$box" '$1 == i')
    [ -n "${panel:-}" ] || { echo "$1: the box for the dropped folder is not on the page shown"; exit 1; }
    [ "$left" -ge 0 ] && [ "$right" -le "$panel" ] ||
      { echo "$1: the box for the dropped folder lies from $left to $right, the MainPanel from $panel"; exit 1; }
    echo "$1: the box for the dropped folder lies wholly in sight, from $left to $right left of the MainPanel at $panel"
  }
  expect_box_in_sight "made"
  pages_tool="${5:-}"
  [ -n "$pages_tool" ] || exit 0

  # Starts the program and opens its PageMenu with a click on the heading,
  # where the pages tool, on a copy of the data folder, found its entries.
  open_page_menu() {
    start_program "$program"
    copy="$(mktemp -d -p "$session")"
    cp -r "$data" "$copy/"
    places="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$pages_tool" where "$width" "$height")"
    [ -n "$places" ] || { echo "the pages tool did not find the PageMenu"; exit 1; }
    xdotool windowactivate --sync "$window"
    read -r hx hy < <(echo "$places" | awk '$1 == "heading" { print $2, $3 }')
    read -r ax ay < <(echo "$places" | awk '$1 == "add" { print $2, $3 }')
    dump_window "$session/closed.xwd"
    xdotool mousemove --window "$window" "$hx" "$hy" click 1
    wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
    dump_window "$session/menu.xwd"
  }
  first_page=$("$pages_tool" saved | cut -f2 | head -1)
  open_page_menu
  xdotool mousemove --window "$window" "$ax" "$ay" click 1
  wait_new_colour "$session/menu.xwd" $((ax - 30)) $((ay - 6)) 60 12 20 || { echo "no field for the new page's name opened"; exit 1; }
  xdotool type --delay 80 "Other"
  xdotool key Return
  close_program || exit 1
  [ "$("$pages_tool" saved | cut -f2 | tail -1)" = Other ] || { echo "the page \"Other\" was not added"; exit 1; }
  open_page_menu
  read -r ex ey < <(echo "$places" | awk -v n="$first_page" '$1 == "page" { name = $4; for (i = 5; i <= NF; i++) name = name " " $i; if (name == n) print $2, $3 }')
  [ -n "${ey:-}" ] || { echo "no entry of \"$first_page\" in the PageMenu"; exit 1; }
  echo "turning back to \"$first_page\" from \"Other\""
  xdotool mousemove --window "$window" "$ex" "$ey" click 1
  # The page shown is saved with the window's split as it is left.
  close_program || exit 1
  expect_box_in_sight "after a page turn and back"
  exit 0
fi

start_program "$program"
read -r _ _ width height <<< "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print 0, 0, g[1], g[2] }')"
close_program || exit 1
before=$("$tool" list "$data")
echo "boxes of the first start:"; echo "$before"
places=$(QT_QPA_PLATFORM="$tool_platform" "$tool" places "$width" "$height")
echo "where they are in a window of $width x $height:"; echo "$places"
[ "$(echo "$places" | wc -l)" -ge 2 ] || { echo "the first start did not make two boxes"; exit 1; }
read -r first fx fy _ _ cx cy <<< "$(echo "$places" | sed -n 1p)"
read -r second sx sy rx ry _ _ <<< "$(echo "$places" | sed -n 2p)"

start_program "$program"
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
# Presses at ($1, $2) and moves by ($3, $4): 3 pixels across first, which
# starts a drag of a box, then the rest in steps. The program takes the
# pointer's events in the order they come, however slowly it runs.
drag() {
  xdotool mousemove --sync $(($1 + ox)) $(($2 + oy)) mousedown 1
  xdotool mousemove --sync $(($1 + ox + 3)) $(($2 + oy))
  for step in 1 2 3 4 5; do
    xdotool mousemove --sync $(($1 + ox + $3 * step / 5)) $(($2 + oy + $4 * step / 5))
  done
  xdotool mouseup 1
}
# The strip docks on the current box's title bar: the second box is pressed
# first, then the pointer crosses its title bar, then its remove section is clicked.
xdotool mousemove --sync $((sx + ox)) $((sy + oy)) click 1
xdotool mousemove --sync $((rx + ox - 20)) $((ry + oy))
xdotool mousemove --sync $((rx + ox)) $((ry + oy)) click 1
# The Box Section of the first start is hardly wider than its boxes: the box
# goes down, and its bottom-left corner in and down in one move.
drag "$fx" "$fy" 3 40
xdotool mousemove --sync $((cx + ox + 1)) $((cy + oy + 39))
xdotool mousemove --sync $((cx + ox)) $((cy + oy + 40)) mousedown 1
xdotool mousemove --sync $((cx + ox + 40)) $((cy + oy + 70)) mouseup 1
close_program || exit 1
after=$("$tool" list "$data")
echo "boxes after the user's handling:"; echo "$after"

start_program "$program"
close_program || exit 1
again=$("$tool" list "$data")
[ "$again" = "$after" ] || { echo "a restart changed the boxes:"; diff <(echo "$after") <(echo "$again"); exit 1; }

[ "$(echo "$after" | wc -l)" = 1 ] || { echo "the closed box did not stay closed"; exit 1; }
read -r i _ l t w h <<< "$(echo "$before" | awk -v i="$first" '$1 == i { print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
read -r j _ L T W H <<< "$(echo "$after" | awk '{ print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
[ "$j" = "$first" ] || { echo "the box kept is $j, not the dragged box $first"; exit 1; }
near() { [ $(( ($1 - $2) * ($1 - $2) )) -le $((60 * 60)) ]; }
near "$T" $((${t%.*} + 600)) || { echo "the box was not moved by its title bar: $l,$t to $L,$T"; exit 1; }
near "$L" $((${l%.*} + 600)) && near "$W" $((${w%.*} - 600)) && near "$H" $((${h%.*} + 450)) ||
  { echo "the box was not resized by its corner: $l,$t ${w}x$h to $L,$T ${W}x$H"; exit 1; }
echo "moved, resized and the other box closed; a restart kept it so"

#!/usr/bin/env bash
# A user works a folder box's file list in the real program: "rename" renames
# a file in place (F2, the new name, Enter) and finds it renamed on disk;
# "drag" drags a file out of the box onto the page and finds a button for it
# in the buttons file after the program ended; "out" drags it out of the
# program onto another program's window, which receives the file's address;
# "quick" does so while the program is busy, so that it sees the press and
# every move at once; "scroll" double clicks the arrow of the file list's
# scroll bar with old.txt selected, and finds that only the file chosen
# afterwards by the keyboard was opened (an opener that copies the file it
# is given into the session's folder); "pageturn" (with the PageMenu tool as $4) leaves a
# rename open, turns to another page by the PageMenu, types there and turns
# back: the keys typed on the other page never reach the file's name; "tab"
# and "backtab" rename old.txt (F2, the new name) and end the rename with Tab
# or Shift+Tab, then type letters and Enter: only old.txt was renamed, its
# neighbours n1.txt and p1.txt keep their names; "close" renames old.txt
# (F2, the new name) and closes the window with Alt+F4 through the window
# manager while the rename is still open: the file has the name typed.
set -u
program="$1"
tool="$2"
mode="$3"
pages_tool="${4:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/data"
folder="$session/folder"
mkdir -p "$XDG_DATA_HOME" "$folder"
echo "a note" > "$folder/old.txt"
case "$mode" in tab | backtab) echo "before" > "$folder/n1.txt" && echo "after" > "$folder/p1.txt" ;; esac
if [ "$mode" = scroll ] || [ "$mode" = tab ] || [ "$mode" = backtab ]; then
  [ "$mode" != scroll ] || for n in $(seq -w 1 40); do echo "file $n" > "$folder/p$n.txt"; done
  opened="$session/opened"
  mkdir -p "$opened" "$XDG_DATA_HOME/applications" "$session/config"
  printf '[Desktop Entry]\nType=Application\nName=Copier\nExec=cp %%f %s/\n' "$opened" \
    > "$XDG_DATA_HOME/applications/pm-copier.desktop"
  printf '[Default Applications]\ntext/plain=pm-copier.desktop\n' > "$session/config/mimeapps.list"
  export XDG_CONFIG_HOME="$session/config"
fi

# A first start makes the data folder; the tool then adds a box listing the
# folder, as a user's drop of it would.
# Room beside the main window for another program's. Its frame stays wholly
# on the screen: the program brings a frame that its window manager put
# partly off the screen back onto it, once it knows that frame.
fit_window() { case "$mode" in out | quick) xdotool windowsize --sync "$window" 900 650 && xdotool windowmove --sync "$window" 20 40 ;; esac; }

start_program "$program"
fit_window
read -r width height <<< "$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')"
close_program || exit 1
if [ "$mode" = pageturn ]; then
  QT_QPA_PLATFORM="$tool_platform" "$tool" add "$folder" Errands || { echo "the box and page could not be added"; exit 1; }
  # Where the heading and the PageMenu's entries lie, found on a copy of the
  # data folder in the session's folder: the tool may save.
  copy="$session/copy"
  mkdir "$copy" && cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
  places=$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$pages_tool" where "$width" "$height")
  echo "$places"
  read -r hx hy <<< "$(echo "$places" | awk '$1 == "heading" { print $2, $3 }')"
  read -r fx fy <<< "$(echo "$places" | awk '$1 == "page" { print $2, $3; exit }')"
  read -r rx ry <<< "$(echo "$places" | awk '$1 == "page" && $4 == "Errands" { print $2, $3 }')"
  [ -n "${ry:-}" ] && [ -n "${fy:-}" ] || { echo "the PageMenu's entries were not found"; exit 1; }
else
  QT_QPA_PLATFORM="$tool_platform" "$tool" add "$folder" || { echo "the box for $folder could not be added"; exit 1; }
fi
points=$(QT_QPA_PLATFORM="$tool_platform" "$tool" points "$folder" old.txt "$width" "$height")
echo "entry old.txt and a spot of the page in a window of $width x $height: $points"
read -r ex ey px py <<< "$points"
[ -n "${py:-}" ] || { echo "no box lists old.txt"; exit 1; }
if [ "$mode" = scroll ]; then
  read -r ax ay <<< "$(QT_QPA_PLATFORM="$tool_platform" "$tool" arrow "$folder" old.txt "$width" "$height")"
  [ -n "${ay:-}" ] || { echo "the file list has no vertical scroll bar"; exit 1; }
  echo "its scroll bar's lower arrow: $ax $ay"
fi

start_program "$program"
fit_window
read -r ox oy <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool windowactivate --sync "$window"
xdotool mousemove --sync $((ex + ox)) $((ey + oy))
# A user presses the entry once it shows: its name's black letters in its row.
wait_until shows_colour $((ex - 20)) $((ey - 6)) 80 12 000000 8 || { echo "old.txt is not shown in its box"; exit 1; }
# Presses the entry and drags it to ($1, $2), screen pixels, in ten steps.
drag_entry() {
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $((ex + ox + ($1 - ex - ox) * step / 10)) $((ey + oy + ($2 - ey - oy) * step / 10))
  done
}
if [ "$mode" = rename ]; then
  # A click selects the entry: its row takes the selection's colour.
  dump_window "$session/before.xwd"
  xdotool click 1
  wait_new_colour "$session/before.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "a click did not select old.txt"; exit 1; }
  xdotool key F2 key ctrl+a type --delay 50 "new.txt"
  xdotool key Return
  wait_until test -f "$folder/new.txt" || { echo "old.txt was not renamed:"; ls -a "$folder"; exit 1; }
  close_program || exit 1
  [ ! -e "$folder/old.txt" ] || { echo "old.txt is still there:"; ls -a "$folder"; exit 1; }
  [ "$(cat "$folder/new.txt")" = "a note" ] || { echo "new.txt lost its content"; exit 1; }
  echo "old.txt is new.txt on disk"
elif [ "$mode" = tab ] || [ "$mode" = backtab ]; then
  dump_window "$session/before.xwd"
  xdotool click 1
  wait_new_colour "$session/before.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "a click did not select old.txt"; exit 1; }
  ending=Tab
  [ "$mode" = tab ] || ending=shift+Tab
  xdotool key F2 key ctrl+a type --delay 50 "tabbed.txt"
  xdotool key "$ending"
  xdotool type --delay 50 "after"
  xdotool key Return
  wait_until test -f "$folder/tabbed.txt" || { echo "old.txt was not renamed:"; ls -a "$folder"; exit 1; }
  close_program || exit 1
  names="$(ls -A "$folder" | tr '\n' ' ')"
  [ "$names" = "n1.txt p1.txt tabbed.txt " ] || { echo "$ending renamed another file: $names"; exit 1; }
  echo "$ending ended the one rename: old.txt is tabbed.txt, n1.txt and p1.txt kept their names"
elif [ "$mode" = close ]; then
  dump_window "$session/before.xwd"
  xdotool click 1
  wait_new_colour "$session/before.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "a click did not select old.txt"; exit 1; }
  xdotool key F2 key ctrl+a type --delay 50 "closing.txt"
  close_program || exit 1
  names="$(ls -A "$folder")"
  [ "$names" = closing.txt ] || { echo "the rename open at the close was not kept:"; echo "$names"; exit 1; }
  [ "$(cat "$folder/closing.txt")" = "a note" ] || { echo "closing.txt lost its content"; exit 1; }
  echo "old.txt is closing.txt on disk: the close kept the name typed"
elif [ "$mode" = scroll ]; then
  dump_window "$session/before.xwd"
  xdotool click 1
  wait_new_colour "$session/before.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "a click did not select old.txt"; exit 1; }
  xdotool mousemove --sync $((ax + ox)) $((ay + oy)) click --repeat 2 --delay 80 1
  # The next entry chosen and opened from the keyboard: once it has been,
  # the double click before it has been handled too.
  xdotool key Down key Return
  wait_until test -f "$opened/p01.txt" || { echo "Enter opened nothing:"; ls -a "$opened"; exit 1; }
  [ ! -e "$opened/old.txt" ] || { echo "the double click on the scroll bar opened old.txt"; exit 1; }
  close_program || exit 1
  echo "only p01.txt was opened"
elif [ "$mode" = pageturn ]; then
  dump_window "$session/before.xwd"
  xdotool click 1
  wait_new_colour "$session/before.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "a click did not select old.txt"; exit 1; }
  xdotool key F2 key ctrl+a type --delay 50 "pageturn.txt"
  # Turns to the page whose entry lies at $1 $2 by the PageMenu: a click on
  # the heading opens it, a click on the entry turns; the box's list at the
  # entry's old place changes as the page in sight does.
  turn_page() {
    dump_window "$session/page.xwd"
    xdotool mousemove --window "$window" "$hx" "$hy" click 1
    wait_new_colour "$session/page.xwd" $(($1 - 20)) $(($2 - 5)) 40 10 20 || { echo "the PageMenu did not open"; exit 1; }
    xdotool mousemove --window "$window" "$1" "$2" click 1
    wait_new_colour "$session/page.xwd" $((ex - 20)) $((ey - 6)) 80 12 40 || { echo "the page did not turn"; exit 1; }
  }
  turn_page "$rx" "$ry"
  xdotool type --delay 50 "XY"
  xdotool key Return
  turn_page "$fx" "$fy"
  close_program || exit 1
  names="$(ls -A "$folder")"
  [ "$names" = pageturn.txt ] || { echo "the rename left open did not end at the page turn as typed before it:"; echo "$names"; exit 1; }
  [ "$(cat "$folder/pageturn.txt")" = "a note" ] || { echo "pageturn.txt lost its content"; exit 1; }
  echo "old.txt is pageturn.txt on disk: the keys typed on the other page reached no name"
elif [ "$mode" = out ] || [ "$mode" = quick ]; then
  caught="$session/caught"
  "$tool" catch "$caught" &
  pids="$pids $!"
  catcher=""
  catcher_shown() { catcher=$(xdotool search --onlyvisible --name '^Drop Catcher$' 2>/dev/null | head -n 1); [ -n "$catcher" ]; }
  wait_until catcher_shown || { echo "the other program's window did not appear"; exit 1; }
  xdotool windowmove --sync "$catcher" 1000 200
  read -r cx cy <<< "$(xwininfo -id "$catcher" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x + 100, y + 100 }')"
  [ "$mode" != quick ] || kill -STOP "$app"
  drag_entry "$cx" "$cy"
  [ "$mode" != quick ] || kill -CONT "$app"
  # The drop is taken once the other program has answered a position: it
  # has when it sees the next one.
  positions() { [ "$(cat "$caught.over" 2>/dev/null | wc -l)" -ge "$1" ]; }
  wait_until positions 1 || { echo "the drag never reached the other program"; exit 1; }
  xdotool mousemove --sync $((cx + 2)) $((cy + 2))
  wait_until positions 2 || { echo "the drag stopped over the other program"; exit 1; }
  xdotool mouseup 1
  expected="file://$folder/old.txt"
  wait_until grep -qxF "$expected" "$caught" || { echo "the other program got no $expected:"; cat "$caught" 2>/dev/null; exit 1; }
  close_program || exit 1
  [ -f "$folder/old.txt" ] || { echo "old.txt left its folder"; exit 1; }
  echo "the other program received $expected"
else
  drag_entry $((px + ox)) $((py + oy))
  xdotool mouseup 1
  close_program || exit 1
  "$tool" has "$folder/old.txt" || { echo "no button for $folder/old.txt in the buttons file"; exit 1; }
  echo "the page holds a button for old.txt"
fi

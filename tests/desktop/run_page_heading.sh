#!/usr/bin/env bash
# The page heading and the PageMenu in the real program, driven as a user
# would. "hold": the heading pressed and held until its editor opens, then
# moved to the page's Button Section, drags the page there and leaves a page
# button, kept after a restart. "outside": a file dragged from another
# program over the Button Section opens the PageMenu beside the MainPanel,
# to reach another page; dropped out of the window instead, the drag ends
# and the PageMenu closes with it rather than staying over the ActiveStack.
# "refused": released on the PageMenu's "(Add a New Page)", which takes no
# drop, the drag ends there (X tells the window by a leave, not a drop) and
# the PageMenu closes all the same. "text": a text dragged from another
# program across the Button Section opens the PageMenu too; let go on the
# Clipboard Caddie over the Box Section, which makes nothing of a text, the
# drag is refused and the PageMenu closes; let go on the Caddie over the
# Button Section, the text becomes a button there and the PageMenu closes.
# "clipboard": with a text on the clipboard the pointer over the heading
# shows the clipboard's tag beside it; the heading held until its editor
# opens, the tag goes, a click where it stood adds no page, and the name
# typed and ended with Enter is the page's, kept after a restart.
set -u
mode="$1"
program="$2"
tool="$3"
drag_tool="${4:-}"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"
data="$XDG_DATA_HOME/Pendrowmack"

# A first start makes the sample page, with no page button.
start_program "$program"
close_program || exit 1
"$tool" pagebutton
[ $? = 1 ] || { echo "the first start saved no buttons, or a page button already"; exit 1; }

start_program "$program"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$session/copy"
mkdir -p "$copy" && cp -r "$data" "$copy/"
places="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")"
echo "$places"
place() { echo "$places" | awk -v w="$1" '$1 == w { print $2, $3 }'; }
read -r hx hy <<< "$(place heading)"
read -r ax ay <<< "$(place add)"
read -r bx by <<< "$(place buttons)"
read -r mx my <<< "$(place dragmenu)"
[ -n "${hx:-}" ] && [ -n "${ax:-}" ] && [ -n "${bx:-}" ] && [ -n "${mx:-}" ] || { echo "the tool did not find its places"; exit 1; }
xdotool windowactivate --sync "$window"

if [ "$mode" = hold ]; then
  # Held still, the press opens the heading editor over the name.
  hold_until_editor "$hx" "$hy" "heading editor"
  echo "the editor opened; moving the press to the Button Section at $bx,$by"
  for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove --window "$window" $((hx + (bx - hx) * step / 12)) $((hy + (by - hy) * step / 12))
  done
  xdotool mouseup 1
  close_program || exit 1
  "$tool" pagebutton || { echo "no page button was made by the drag after the hold"; exit 1; }
  start_program "$program"
  close_program || exit 1
  "$tool" pagebutton || { echo "the page button did not survive a restart"; exit 1; }
  echo "the heading held until its editor opened dragged the page to a page button, kept after a restart"
  exit 0
fi

if [ "$mode" = clipboard ]; then
  command -v xclip >/dev/null || no_x "xclip is missing"
  read -r tx ty <<< "$(place pagetarget)"
  [ -n "${tx:-}" ] || { echo "the tool did not find the clipboard's tag"; exit 1; }
  words="Clipboard Page"
  printf '%s' "$words" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  pids="$pids $!"
  wait_until sh -c "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = '$words' ]" ||
    { echo "xclip did not take the clipboard"; exit 1; }
  dump_window "$session/before.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy"
  tag_shown() { shows_new_colour "$session/before.xwd" $((tx - 6)) $((ty - 6)) 12 12 20; }
  wait_until tag_shown || { echo "the pointer over the heading showed no clipboard tag at $tx,$ty"; exit 1; }
  dump_window "$session/tagged.xwd"
  xdotool mousedown 1
  wait_new_colour "$session/tagged.xwd" $((hx - 20)) $((hy - 6)) 40 12 20 || { echo "the hold opened no editor"; exit 1; }
  xdotool mouseup 1
  # The editor and the tag's going are drawn together.
  if tag_shown; then echo "the clipboard tag stayed beside the open heading editor"; exit 1; fi
  xdotool type --delay 80 "Typed Name"
  xdotool mousemove --window "$window" "$tx" "$ty" click 1
  xdotool key Return
  close_program || exit 1
  pages="$("$tool" saved | cut -f2 | paste -sd '|')"
  [ "$pages" = "Typed Name" ] || { echo "the saved pages are \"$pages\", not \"Typed Name\" alone"; exit 1; }
  start_program "$program"
  close_program || exit 1
  pages="$("$tool" saved | cut -f2 | paste -sd '|')"
  [ "$pages" = "Typed Name" ] || { echo "after a restart the saved pages are \"$pages\""; exit 1; }
  echo "the heading editor hid the clipboard tag; the name typed there named the page, kept after a restart"
  exit 0
fi

# A second page, so that the PageMenu has another page to reach.
dump_window "$session/closed.xwd"
xdotool mousemove --window "$window" "$hx" "$hy" click 1
wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
xdotool mousemove --window "$window" "$ax" "$ay" click 1
xdotool type --delay 80 "Second"
xdotool key Return
close_program || exit 1
if [ "$mode" = text ]; then
  # The data files as they are before the drags, to tell what they made.
  mkdir -p "$session/kept" && cp -r "$data" "$session/kept/"
fi
start_program "$program"
read -r ox oy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
if [ "$mode" != outside ]; then
  rm -rf "$copy" && mkdir -p "$copy" && cp -r "$data" "$copy/"
fi
if [ "$mode" = refused ]; then
  read -r dx dy < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height" |
    awk '$1 == "dragadd" { print $2, $3 }')
  [ -n "${dy:-}" ] || { echo "the tool found no (Add a New Page) in the PageMenu a drag opens"; exit 1; }
elif [ "$mode" = text ]; then
  # The new page is shown, empty: near these spots the Caddie meets no
  # button and no box.
  IFS=$'\t' read -r onpage onboxes < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$drag_tool" spots "$width" "$height")
  [ -n "${onboxes:-}" ] || { echo "the tool found no empty spots of the page and its Box Section"; exit 1; }
  read -r px py <<< "$onpage"
  read -r qx qy <<< "$onboxes"
fi

menu_shown() { shows_new_colour "$session/before.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
# Drags what the drag source offers into the Button Section, which takes it
# there, and where the PageMenu opens over the ActiveStack. With that answer
# in, the source tells the program of the next move at once.
drag_over_buttons() {
  dump_window "$session/before.xwd"
  echo "dragging from the drag source over the Button Section at $bx,$by"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  drag_into $((ox + bx)) $((oy + by)) || { echo "the Button Section did not take the drag"; exit 1; }
  wait_until menu_shown || { echo "the drag over the Button Section opened no PageMenu beside the MainPanel"; exit 1; }
}
# Lets go; the drag ends and the PageMenu closes with it, $1.
let_go() {
  xdotool mouseup 1
  wait_until grep -q ended "$session/source.log" || { echo "the drag did not end"; exit 1; }
  wait_until eval '! menu_shown' || { echo "the PageMenu stayed open after the drag ended $1"; exit 1; }
}

if [ "$mode" = text ]; then
  # Ends the drag source and waits until its window's button has left the
  # ActiveStack: the restacking hides the Caddie.
  end_drag_source() {
    kill "$source_pid" 2>/dev/null
    wait "$source_pid"
    pids="${pids/ $source_pid/}"
    wait_until eval '! stack_changed' || { echo "the ActiveStack kept the button of the drag source that ended"; exit 1; }
  }
  # The Clipboard Caddie follows the pointer to keep it within reach: moved
  # to $1 $2 (window pixels) from a rest above and left of it that the
  # program has seen, the Caddie lies just above and left of the point, its
  # middle 10 pixels up and left.
  bring_caddie() {
    dump_window "$session/bare.xwd"
    xdotool mousemove --window "$window" $(($1 - 45)) $(($2 - 45))
    wait_new_colour "$session/bare.xwd" $(($1 - 67)) $(($2 - 67)) 44 44 6 || { echo "no Caddie came near $1,$2"; exit 1; }
    xdotool mousemove --window "$window" "$1" "$2"
    wait_new_colour "$session/bare.xwd" $(($1 - 15)) $(($2 - 15)) 10 10 6 || { echo "the Caddie did not follow to $1,$2"; exit 1; }
  }
  # From the Button Section onto the middle of the Caddie brought to $1 $2,
  # in one move; the Caddie is still there.
  onto_caddie() {
    xdotool mousemove --sync $((ox + $1 - 10)) $((oy + $2 - 10))
    shows_new_colour "$session/bare.xwd" $(($1 - 15)) $(($2 - 15)) 10 10 6 || { echo "the drag reached no Caddie"; exit 1; }
  }
  # A Box Section holds boxes only: the Caddie over it makes nothing of a text.
  refused_words="words for no box"
  show_drag_source text "$refused_words"
  bring_caddie "$qx" "$qy"
  drag_over_buttons
  onto_caddie "$qx" "$qy"
  wait_until sh -c "tail -n 1 '$session/source.log' | grep -q refused" ||
    { echo "the Caddie over the Box Section took the text"; exit 1; }
  let_go "refused on the Caddie over the Box Section"
  # Over the Button Section the Caddie takes it: it becomes a button there.
  end_drag_source
  taken_words="words for a button"
  show_drag_source text "$taken_words"
  bring_caddie $((px + 45)) $((py + 45))
  drag_over_buttons
  onto_caddie $((px + 45)) $((py + 45))
  let_go "taken on the Caddie over the Button Section"
  # Closed without the drag source, whose running window's button the
  # ActiveStack would keep.
  end_drag_source
  close_program || exit 1
  cmp "$session/kept/Pendrowmack/_PMboxes.dat" "$data/_PMboxes.dat" || { echo "a drag of a text changed the boxes"; exit 1; }
  expected="$( (XDG_DATA_HOME="$session/kept" "$tool" buttons; printf '%s\t%s\tSecond\n' "$taken_words" "$taken_words") | sort)"
  after="$("$tool" buttons | sort)"
  if [ "$after" != "$expected" ]; then
    echo "the saved buttons are not those before and one for \"$taken_words\" on \"Second\":"
    diff <(echo "$expected") <(echo "$after")
    exit 1
  fi
  echo "the PageMenu the drag opened closed when the Caddie refused the text over the Box Section and when it took it over the Button Section, which alone made a button"
  exit 0
fi

file="$session/dragged note.txt"
echo "a note" >"$file"
show_drag_source source "$file"
drag_over_buttons
if [ "$mode" = refused ]; then
  # Onto "(Add a New Page)" in one move, and let go once the program has
  # said it takes nothing there.
  xdotool mousemove --sync $((ox + dx)) $((oy + dy))
  wait_until sh -c "tail -n 1 '$session/source.log' | grep -q refused" ||
    { echo "the program took the drag on (Add a New Page)"; exit 1; }
  let_go "refused in the window"
  close_program || exit 1
  echo "the PageMenu the drag opened closed when the drag ended refused on (Add a New Page)"
  exit 0
fi
# Out of the window, below it, and let go there.
read -r _ screen_h < <(xdotool getdisplaygeometry)
glide $((ox + bx)) $((oy + by)) $((ox + bx)) $((screen_h - 5))
let_go "out of the window"
close_program || exit 1
echo "the PageMenu the drag opened closed when the drag ended out of the window"

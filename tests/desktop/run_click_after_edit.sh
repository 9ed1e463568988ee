#!/usr/bin/env bash
# The first click after an edit does its work at once, in the real program.
# "note": with a second page "Errands", the user clicks into a Text Block's
# note on the sample page and presses Ctrl+End, clicks the heading and, once
# the PageMenu shows, the entry "Errands", then types: the page turned, so
# that the next start shows "Errands", and the letters went into no note.
# "rename": the heading held until its editor opens, a new name typed and
# Enter, which shows the PageMenu with the new name beside the MainPanel; a
# click on the heading then opens the PageMenu there, and a click on its
# "(Add a New Page)" adds a page, pressing nothing on the page under it.
set -u
mode="$1"
program="$2"
tool="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/home"
# The notes of the buttons, which letters typed into one, or a click that
# pressed one, would change.
notes() { "$tool" buttons | cut -f2 | grep . | sort; }

if [ "$mode" = note ]; then
  add_page_after_first_start "$program" "$tool" Errands
  close_program || exit 1
  show_first_page_at_next_start "$program" "$tool"
else
  # A first start makes the sample page.
  start_program "$program"
  close_program || exit 1
fi
before="$(notes)"
start_program "$program"
find_places "$tool"
read -r hx hy <<< "$(place heading)"
read -r nx ny <<< "$(place note)"
read -r ex ey <<< "$(named_place page Errands)"
read -r ax ay <<< "$(place add)"
read -r mx my <<< "$(place dragmenu)"
xdotool windowactivate --sync "$window"

if [ "$mode" = note ]; then
  [ -n "${nx:-}" ] && [ -n "${ex:-}" ] || { echo "no note or entry \"Errands\" in sight"; exit 1; }
  xdotool mousemove --window "$window" "$nx" "$ny" click 1
  xdotool key ctrl+End
  dump_window "$session/closed.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/closed.xwd" $((ex - 20)) $((ey - 5)) 40 10 20 || { echo "the PageMenu did not open"; exit 1; }
  xdotool mousemove --window "$window" "$ex" "$ey" click 1
  xdotool type --delay 80 "zq"
  close_program || exit 1
  # The page the next start shows, found on a copy: the tool's start may save.
  copy="$(mktemp -d -p "$session")"
  cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
  shown="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" shown "$width" "$height")"
  [ "$shown" = Errands ] || { echo "the click on the entry \"Errands\" after a note had the keyboard left \"$shown\" in sight"; exit 1; }
  done_words="the first click on the entry turned to \"Errands\" while a note had the keyboard, and the letters typed next went into no note"
else
  # Held still, the press opens the heading editor over the name.
  hold_until_editor "$hx" "$hy" "heading editor"
  xdotool mouseup 1
  xdotool type --delay 80 "Renamed"
  xdotool key Return
  wait_new_colour "$session/unheld.xwd" $((mx - 30)) $((my - 8)) 60 16 20 ||
    { echo "Enter showed no PageMenu beside the MainPanel"; exit 1; }
  dump_window "$session/renamed.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/renamed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 ||
    { echo "the first click on the heading after the rename opened no PageMenu there"; exit 1; }
  dump_window "$session/menu.xwd"
  xdotool mousemove --window "$window" "$ax" "$ay" click 1
  wait_new_colour "$session/menu.xwd" $((ax - 30)) $((ay - 6)) 60 12 20 || { echo "no field for the new page's name opened"; exit 1; }
  xdotool type --delay 80 "Second"
  xdotool key Return
  close_program || exit 1
  pages="$("$tool" saved | cut -f2 | paste -sd '|')"
  [ "$pages" = "Renamed|Second" ] || { echo "the pages saved are \"$pages\", not the sample page renamed and \"Second\""; exit 1; }
  done_words="the first click on the heading after its rename opened the PageMenu there, and its (Add a New Page) added a page"
fi
after="$(notes)"
if [ "$after" != "$before" ]; then
  echo "a note changed:"
  diff <(echo "$before") <(echo "$after")
  exit 1
fi
echo "$done_words"

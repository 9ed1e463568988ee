#!/usr/bin/env bash
# A user's morning with the real program: a file dragged from a folder box
# onto the page; a click on the empty part of the Button Section, Tab, Tab
# and "zz" typed; a double click on the new button's name. The notes stay as
# they were, the drop made one button, the double click opened the file
# once. Two restarts that touch nothing leave every data file byte for byte.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/data"
data="$XDG_DATA_HOME/Pendrowmack"
folder="$session/work"
mkdir -p "$data" "$folder"
echo "figures" > "$folder/report.txt"
# The default program for text files only writes down what it was asked to
# open.
export XDG_CONFIG_HOME="$session/config"
opened="$session/opened"
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$opened" > "$session/editor"
chmod 700 "$session/editor"
printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=%s %%f\nMimeType=text/plain;\n' \
  "$session/editor" > "$XDG_DATA_HOME/applications/editor.desktop"
printf '[Default Applications]\ntext/plain=editor.desktop\n' > "$XDG_CONFIG_HOME/mimeapps.list"

size() { xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }'; }
origin() { xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
# The tool's answer on a copy of the data folder: it may save.
ask() {
  local copy
  copy="$(mktemp -d -p "$session")"
  cp -r "$data" "$copy/"
  XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" "$@"
}

# A first start makes the sample pages and notes; a folder box is added.
start_program "$program"
# Tall enough that the sample page ends in view; the size is kept at close.
xdotool windowsize --sync "$window" 1200 860
read -r width height <<< "$(size)"
close_program || exit 1
"$tool" notes > "$session/notes.before" || { echo "the notes cannot be read"; exit 1; }
[ -s "$session/notes.before" ] || { echo "a first start saved no notes"; exit 1; }
QT_QPA_PLATFORM="$tool_platform" "$tool" box "$folder" || { echo "the box for $folder could not be added"; exit 1; }
read -r sx sy ex ey <<< "$(ask points "$folder" report.txt "$width" "$height")"
[ -n "${ey:-}" ] || { echo "no empty spot on the page, or no box lists report.txt"; exit 1; }
echo "in a window of $width x $height: the empty spot at $sx,$sy, report.txt at $ex,$ey"

start_program "$program"
read -r ox oy <<< "$(origin)"
xdotool windowactivate --sync "$window"
# The file's row pressed and dragged to the empty spot in ten steps.
xdotool mousemove --sync $((ox + ex)) $((oy + ey)) mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --sync $((ox + ex + (sx - ex) * step / 10)) $((oy + ey + (sy - ey) * step / 10))
done
xdotool mouseup 1
# Below the new button the Button Section is still empty.
xdotool mousemove --sync $((ox + sx)) $((oy + sy + 60)) click 1
xdotool key Tab key Tab type --delay 50 zz
close_program || exit 1
read -r nx ny <<< "$(ask name "$folder/report.txt" "$width" "$height")"
echo "the name of the button for report.txt at $nx,$ny"
[ -n "${ny:-}" ] || { echo "the drop made no button for report.txt"; exit 1; }

start_program "$program"
read -r ox oy <<< "$(origin)"
xdotool windowactivate --sync "$window"
xdotool mousemove --sync $((ox + nx)) $((oy + ny)) click --repeat 2 --delay 80 1
wait_until test -s "$opened" || { echo "a double click on the name opened nothing"; exit 1; }
close_program || exit 1
failed=0
if [ "$(grep -c . "$opened")" != 1 ]; then
  echo "a double click on the name opened the file more than once:"; cat "$opened"; failed=1
fi
"$tool" notes > "$session/notes.after"
if ! cmp -s "$session/notes.before" "$session/notes.after"; then
  echo "keys typed after a click on the empty Button Section changed a note:"
  diff "$session/notes.before" "$session/notes.after"
  failed=1
fi

# Started and closed touching nothing, twice: every file as the morning left it.
mkdir -p "$session/left"
cp -r "$data" "$session/left/"
for run in 1 2; do
  start_program "$program"
  close_program || exit 1
  if ! diff -r "$session/left/Pendrowmack" "$data" > /dev/null; then
    echo "restart $run changed the data files:"; diff -rq "$session/left/Pendrowmack" "$data"; failed=1
  fi
done
[ "$failed" = 0 ] && echo "notes kept, one button made and opened once, files kept over two restarts"
exit "$failed"

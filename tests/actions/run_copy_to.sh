#!/usr/bin/env bash
# A file button's secondary click opens its Available Actions; the user types
# a folder into the destination field of "Copy to this Location:" and clicks
# the row, and the real program copies the file into that folder.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/../desktop/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
work="$(mktemp -d)"
file="$work/report.txt"
destination="$work/copies"
mkdir "$destination"
echo "the quarterly figures" >"$file"
# A first start makes the sample page; closing saves it. Then the file's button.
start_program "$program"
close_program || exit 1
QT_QPA_PLATFORM="$tool_platform" "$tool" add "$file" || { echo "the file's button could not be saved"; exit 1; }

start_program "$program"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
IFS=$'\t' read -r icon field row enabled < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height" "$file")
[ -n "${enabled:-}" ] || { echo "no button for $file, or no Copy to row in its box"; exit 1; }
read -r ix iy <<< "$icon"
read -r fx fy <<< "$field"
read -r rx ry <<< "$row"
echo "secondary click on the button at $ix,$iy; destination field at $fx,$fy; Copy to at $rx,$ry"
xdotool windowactivate --sync "$window"
# The secondary click opens the button's Stored Action box: its destination
# field appears.
dump_window "$session/before.xwd"
xdotool mousemove --window "$window" "$ix" "$iy" click 3
wait_new_colour "$session/before.xwd" $((fx - 20)) $((fy - 4)) 40 8 20 || { echo "no Stored Action box opened"; exit 1; }
xdotool mousemove --window "$window" "$fx" "$fy" click 1
xdotool type --delay 20 "$destination"
# The tick that counts the selection enables the rows: the caption is drawn
# in its own colour, not in the grey of a disabled row.
enabled_row() {
  dump_window "$session/row.xwd" &&
    python3 "$(dirname "$0")/../desktop/has_colour.py" "$session/row.xwd" $((rx - 40)) $((ry - 4)) 80 14 "$enabled" 10
}
wait_until enabled_row || { echo "Copy to this Location: was never enabled"; exit 1; }
xdotool mousemove --window "$window" "$rx" "$ry" click 1
wait_until cmp -s "$file" "$destination/report.txt" || { echo "report.txt was not copied into $destination"; ls -la "$destination"; exit 1; }
close_program || exit 1
echo "the file was copied into the folder typed"

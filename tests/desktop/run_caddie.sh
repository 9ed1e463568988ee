#!/usr/bin/env bash
# Another program puts a web address on the clipboard; the user moves the
# pointer over the empty part of the page's Button Section, where the
# Clipboard Caddie appears, and clicks its content. The address is then a
# web-link button named by its page's title, saved when the program closes.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
# A site on this machine gives the page's title.
title="Caddie Page"
mkfifo "$session/answer"
python3 "$(dirname "$0")/title_service.py" "$title" "$session/asked" "$session/answer" >"$session/port" &
pids="$pids $!"
wait_until test -s "$session/port" || { echo "the title service did not start"; exit 1; }
address="http://127.0.0.1:$(cat "$session/port")/page"
# The ZipLines are the program's windows a few pixels thin; a hidden one is
# unmapped.
zip_lines() {
  local n=0 id
  for id in $(xwininfo -root -tree | awk '/"Pendrowmack": \("pendrowmack"/ { split($(NF - 1), g, "[x+]"); if (g[1] <= 3 || g[2] <= 3) print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && n=$((n + 1))
  done
  echo "$n"
}
zip_lines_are() { [ "$(zip_lines)" = "$1" ]; }
# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1

start_program "$program"
# Tall enough that the sample page leaves room below its buttons.
xdotool windowsize --sync "$window" 1200 860
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
read -r x y < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")
[ -n "${y:-}" ] || { echo "no room below the page's buttons"; exit 1; }

"$tool" copy "$address" >"$session/copy.log" 2>&1 &
pids="$pids $!"
wait_until grep -q copied "$session/copy.log" || { echo "the clipboard owner did not start"; exit 1; }
xdotool windowactivate --sync "$window"
# The Caddie's right edge follows the pointer; its content face (the web
# link's icon) lies left of the sizer face, from the moment it appears.
dump_window "$session/before.xwd"
echo "pointer to $x,$y, then onto the Caddie's content"
xdotool mousemove --window "$window" "$x" "$y"
wait_new_colour "$session/before.xwd" $((x - 36)) $((y - 6)) 14 12 6 || { echo "the Caddie showed no content"; exit 1; }
lines=$(zip_lines)
[ "$lines" -ge 2 ] || { echo "only $lines ZipLines are shown"; exit 1; }
xdotool mousemove --window "$window" $((x - 28)) "$y" click 1
# The click asks the site for the page's title; while the answer is held, the
# top and left ZipLines step aside, and once it is given they come back.
wait_until grep -q "asked /page" "$session/asked" || { echo "the site was not asked for the page's title"; exit 1; }
wait_until zip_lines_are $((lines - 2)) || { echo "the top and left ZipLines did not step aside"; exit 1; }
echo go >"$session/answer"
wait_until zip_lines_are "$lines" || { echo "the ZipLines did not come back after the title came"; exit 1; }
close_program || exit 1
"$tool" has "$address" "$title" || { echo "no button for $address named $title was saved"; exit 1; }
echo "the Caddie made a button for $address named $title"

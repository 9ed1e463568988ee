#!/usr/bin/env bash
# A web link's name in the real program: a click opens the address in the
# default browser; a hold, a new name and Enter rename the link, and the new
# name is still there after a restart.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/../desktop/xvfb_session.sh"

export XDG_DATA_HOME="$session/data" XDG_CONFIG_HOME="$session/config"
data="$XDG_DATA_HOME/Pendrowmack"
mkdir -p "$data" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
"$tool" link "$data" || exit 1

# The default browser only writes down what it was asked to open.
opened="$session/opened.log"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$opened" > "$session/browser"
chmod 700 "$session/browser"
printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%u\nMimeType=x-scheme-handler/https;\n' \
  "$session/browser" > "$XDG_DATA_HOME/applications/browser.desktop"
printf '[Default Applications]\nx-scheme-handler/https=browser.desktop\n' > "$XDG_CONFIG_HOME/mimeapps.list"

# The link's name, below its icon at the top of the page, in window pixels.
name_x=60
name_y=47

# Start-up ends as the window is first shown, so one click on the shown
# window opens the address.
opened_lines() { wc -l < "$opened" 2>/dev/null || echo 0; }
opened_more_than() { [ "$(opened_lines)" -gt "$1" ]; }
viewable() { xwininfo -id "$window" | grep -q IsViewable; }

start_program "$program"
wait_until viewable || { echo "the window was never shown"; exit 1; }
xdotool windowactivate --sync "$window" mousemove --window "$window" $name_x $name_y click 1
wait_until opened_more_than 0 || { echo "a click on the name opened nothing"; exit 1; }
grep -q 'https://example.org/news' "$opened" || { echo "the click opened something else"; exit 1; }
# Held right after a click, as the second press of a double click, the name
# opens its editor, the whole name selected: the name's row shows a colour it
# did not have. The button is held until then, however long a loaded machine
# takes.
dump_window "$session/before.xwd"
xdotool mousemove --window "$window" $name_x $name_y click 1 mousedown 1
if ! wait_new_colour "$session/before.xwd" $((name_x - 50)) $((name_y - 7)) 200 14 150; then
  xdotool mouseup 1
  echo "a hold on the name opened no editor"
  exit 1
fi
xdotool mouseup 1
xdotool type --delay 40 'Morning paper'
xdotool key Return
close_program || exit 1
name=$("$tool" linkname "$data")
[ "$name" = 'Morning paper' ] || { echo "the link is saved as \"$name\""; exit 1; }

start_program "$program"
close_program || exit 1
name=$("$tool" linkname "$data")
[ "$name" = 'Morning paper' ] || { echo "after a restart the link is saved as \"$name\""; exit 1; }
echo "the link opened on a click on its name, and kept its new name across a restart"

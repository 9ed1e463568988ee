#!/usr/bin/env bash
# Text typed through a real input method (ibus with its Anthy engine, on a
# session bus and config folder of the test's own) into the sample web
# button's nickname editor, the PageMenu's field for a new page's name, the
# heading editor of that page and a Command Runner. A word composed, Space
# converting it (日本語, 会議), Enter committing it; "ka" composed and Enter
# committing か; a last Enter ends the edit. In the heading editor, after the
# name: "ka" and "ki" composed, each committed by its Enter, and a last Enter.
# The Enter that commits only commits: the close saves the button "日本語か"
# and the new page "会議かかき", nothing named half-typed. In the Command
# Runner (written by the tool $3) "touch" and a folder of the test's are
# typed in Latin, then "ka" and "ki" composed, each committed by its Enter: the
# last Enter alone runs the line, which makes the file "かき" there, never "か".
set -u
program="$1"
tool="$2"
runner_tool="$3"
. "$(dirname "$0")/xvfb_session.sh"

[ -x /usr/libexec/ibus-engine-anthy ] && command -v ibus-daemon >/dev/null && command -v dbus-daemon >/dev/null ||
  no_x "ibus, its Anthy engine or dbus-daemon is missing"
export XDG_DATA_HOME="$session/home"
# The first start makes the sample page, without the input method.
start_program "$program"
close_program || exit 1
first="$("$tool" saved | cut -f2)"

# Qt's ibus plugin finds the input method's bus through the config folder.
export XDG_CONFIG_HOME="$session/config" GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME"
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$session/bus" 4>"$session/bus.pid"
read -r bus_pid <"$session/bus.pid"
pids="$pids $bus_pid"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$session/bus")"
export DBUS_SESSION_BUS_ADDRESS
# The engine is a Python program of the system's own Python.
PATH=/usr/bin:/bin ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
  --cache=none --xim=false >"$session/ibus.log" 2>&1 &
pids="$pids $!"
engine_set() {
  PATH=/usr/bin:/bin ibus engine anthy 2>/dev/null
  [ "$(ibus engine 2>/dev/null)" = anthy ]
}
wait_until engine_set || { echo "ibus did not take the Anthy engine:"; cat "$session/ibus.log"; exit 1; }

# Composes "$1", Space converting it, Enter committing it; then "ka", Enter
# committing か; a last Enter.
compose() {
  xdotool type --delay 80 "$1"
  xdotool key --delay 80 space Return
  xdotool type --delay 80 ka
  xdotool key --delay 80 Return Return
}
# Composes "ka" and "ki", each committed by its Enter; a last Enter.
compose_kaki() {
  xdotool type --delay 80 ka
  xdotool key --delay 80 Return
  xdotool type --delay 80 ki
  xdotool key --delay 80 Return Return
}
# The press held still on $1 $2 until the editor ($3) opens over it.
hold() {
  xdotool mousemove --window "$window" "$1" "$2"
  dump_window "$session/held.xwd"
  xdotool mousedown 1
  wait_new_colour "$session/held.xwd" $(($1 - 20)) $(($2 - 6)) 40 12 20 || { echo "the hold opened no $3"; exit 1; }
  xdotool mouseup 1
}

# Each key waits for the input method's answer, so that xdotool's keys,
# typed faster than a hand types, keep their order with the commits.
QT_IM_MODULE=ibus IBUS_ENABLE_SYNC_MODE=1 start_program "$program"
find_places "$tool" >/dev/null
read -r hx hy <<< "$(place heading)"
read -r sx sy <<< "$(place headingstart)"
read -r ax ay <<< "$(place add)"
read -r nx ny <<< "$(place websitename)"
[ -n "${hx:-}" ] && [ -n "${sx:-}" ] && [ -n "${ax:-}" ] && [ -n "${nx:-}" ] || { echo "the tool did not find the PageMenu or the web button"; exit 1; }
xdotool windowactivate --sync "$window"
hold "$nx" "$ny" "nickname editor"
# Anthy starts in Latin input; Ctrl+J turns to hiragana.
xdotool key --delay 80 ctrl+j
compose nihongo
dump_window "$session/closed.xwd"
xdotool mousemove --window "$window" "$hx" "$hy" click 1
wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
dump_window "$session/menu.xwd"
xdotool mousemove --window "$window" "$ax" "$ay" click 1
wait_new_colour "$session/menu.xwd" $((ax - 30)) $((ay - 6)) 60 12 20 || { echo "no field for the new page's name opened"; exit 1; }
compose kaigi
# The new page is shown; its heading held opens the editor over the name.
hold "$sx" "$sy" "heading editor"
xdotool key --delay 80 End
compose_kaki
close_program || exit 1

pages="$("$tool" saved | cut -f2 | paste -sd '|')"
[ "$pages" = "$first|会議かかき" ] || { echo "the pages saved are \"$pages\", not \"$first|会議かかき\""; exit 1; }
"$tool" buttons | grep -q '^日本語か	' || { echo "no button was renamed \"日本語か\":"; "$tool" buttons; exit 1; }

# A page holding a Command Runner, in a data folder of its own.
export XDG_DATA_HOME="$session/runner"
mkdir -p "$XDG_DATA_HOME/Pendrowmack" "$session/marks"
"$runner_tool" write "$XDG_DATA_HOME/Pendrowmack" || { echo "the Command Runner could not be written"; exit 1; }
QT_IM_MODULE=ibus IBUS_ENABLE_SYNC_MODE=1 start_program "$program"
read -r rx ry <<< "$(find_places "$runner_tool")"
[ -n "${ry:-}" ] || { echo "no Command Runner on the page shown"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$rx" "$ry" click 1
# Anthy keeps its hiragana input across the program's starts: Ctrl+J turns
# to Latin for the command and back to hiragana.
xdotool key --delay 80 ctrl+j
xdotool type --delay 80 "touch $session/marks/"
xdotool key --delay 80 ctrl+j
compose_kaki
if ! wait_until test -e "$session/marks/かき"; then
  echo "the last Enter ran no \"touch $session/marks/かき\"; marks: $(ls "$session/marks")"
  close_program
  echo "the runner's line: $(QT_QPA_PLATFORM="$tool_platform" "$runner_tool" line)"
  exit 1
fi
[ ! -e "$session/marks/か" ] || { echo "the Enter that committed か ran the line"; exit 1; }
close_program || exit 1
echo "the Enters that committed the compositions only committed; the next Enter renamed the button, made and" \
  "renamed the page and ran the Command Runner's line"

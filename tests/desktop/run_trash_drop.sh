#!/usr/bin/env bash
# A button of the sample page dragged onto the trash with the real mouse is
# gone from the saved buttons file, and stays gone after a restart.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1

start_program "$program"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
IFS=$'\t' read -r nick from to < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")
[ -n "${nick:-}" ] || { echo "no file button found on the page shown"; exit 1; }
XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" has "$nick" || { echo "\"$nick\" is not in the buttons file"; exit 1; }
read -r fx fy <<< "$from"
read -r tx ty <<< "$to"
echo "dragging \"$nick\" from $fx,$fy to the trash at $tx,$ty"
drag_in_window "$fx" "$fy" "$tx" "$ty"
close_program || exit 1
for run in 1 2; do
  if QT_QPA_PLATFORM="$tool_platform" "$tool" has "$nick"; then echo "run $run: \"$nick\" is still saved"; exit 1; fi
  start_program "$program"
  close_program || exit 1
done
echo "\"$nick\" went to the trash and stayed gone after a restart"

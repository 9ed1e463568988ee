#!/usr/bin/env bash
# The first start's page in the real program, its window made 700 pixels
# wide by the window manager (the boxes take room from the Button Section
# and the MainPanel) and closed by Alt+F4. A start that touches nothing
# writes the data files as it found them; a start whose window is then made
# as wide as before saves the split that the same steps save within one
# session: the Button Section and the MainPanel get back the widths the user
# left. The split is read from the settings file a close writes: the
# MainPanel's left and the Button Section's width as shown.
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

data="$XDG_DATA_HOME/Pendrowmack"
narrow=700
start() {
  start_program "$program"
  wait_until started || { echo "start-up did not end"; exit 1; }
}
# The window's inside made $1 x $2 by the window manager.
resize_to() {
  xdotool windowsize --sync "$window" "$1" "$2"
  wait_until [ "$(size)" = "$1 $2" ] || { echo "the window is $(size), not $1 x $2"; exit 1; }
}
# The split saved in the data folder $1.
split() { grep -ao 'mainpanel.left *[-0-9,]*' "$1/_PMsettings.dat" | awk '{ split($2, v, ","); print v[1], v[7] }'; }
sums() { (cd "$data" && md5sum _PM*.dat); }

start
read -r width height <<< "$(size)"
close_program || exit 1

# Within one session, on a copy of the first start's files: made narrow,
# then as wide as before.
same="$(mktemp -d)"
cp -r "$data" "$same/"
XDG_DATA_HOME="$same" start
resize_to "$narrow" "$height"
resize_to "$width" "$height"
close_program || exit 1
read -r session_left session_buttons <<< "$(split "$same/Pendrowmack")"
echo "within one session: the MainPanel at $session_left, the Button Section $session_buttons twips wide"

# Made narrow and closed, then started.
start
resize_to "$narrow" "$height"
close_program || exit 1
read -r _ narrow_buttons <<< "$(split "$data")"
[ "$narrow_buttons" -lt "$session_buttons" ] ||
  { echo "the narrow window took no room from the Button Section ($narrow_buttons twips)"; exit 1; }
left="$(sums)"
start
close_program || exit 1
[ "$(sums)" = "$left" ] || { echo "a start in the narrow window, touching nothing, changed the data files"; exit 1; }
start
[ "$(size)" = "$narrow $height" ] || { echo "the window started $(size), not as it was left"; exit 1; }
resize_to "$width" "$height"
close_program || exit 1
read -r restart_left restart_buttons <<< "$(split "$data")"
echo "after a restart: the MainPanel at $restart_left, the Button Section $restart_buttons twips wide"
if [ "$restart_left $restart_buttons" != "$session_left $session_buttons" ]; then
  echo "widened after a restart, the window did not give back the widths left"
  exit 1
fi
echo "the widths left came back as the window was widened after a restart"

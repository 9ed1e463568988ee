#!/usr/bin/env bash
# The window left on a 1280x1024 screen and started again on a 1366x768 one
# under fluxbox, whose frame adds a title bar above the window's inside: the
# window, its frame and the page heading at the top of its inside lie wholly
# on the screen's free area, and the place saved at the close is on it too.
# Where no X server can be started: exit 77 (skipped) on a developer's
# machine, a failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
set -u
program="$1"
here="$(dirname "$0")"
export PM_WM=fluxbox
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
settings="$XDG_DATA_HOME/Pendrowmack/_PMsettings.dat"
# The window's place as saved: its inside's left, top, width and height in
# twips, after the MainPanel's place and the window state.
saved_place() { grep -ao 'mainpanel.left *[-0-9,]*' "$settings" | awk '{ split($2, v, ","); print v[3], v[4], v[5], v[6] }'; }

# A first start on 1280x1024 opens the window 1067x768 at 107,128.
(
  PM_SCREEN=1280x1024
  . "$here/xvfb_session.sh"
  start_program "$program"
  close_program
) || exit $?
echo "left at $(saved_place) (twips)"

PM_SCREEN=1366x768
. "$here/xvfb_session.sh"
trap 'cleanup; rm -rf "$XDG_DATA_HOME"' EXIT
start_program "$program"
# Whether the window with its frame lies within the free area: says where it
# lies otherwise.
off_screen() {
  local x y w h el er et eb ax ay aw ah extents area
  read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  read -r el er et eb <<< "$extents"
  read -r ax ay aw ah _ <<< "$area"
  [ -n "${et:-}" ] && [ -n "${ah:-}" ] || { echo "no frame extents or work area yet"; return; }
  if [ $((x - el)) -lt "$ax" ] || [ $((y - et)) -lt "$ay" ] || [ $((x + w + er)) -gt $((ax + aw)) ] ||
    [ $((y + h + eb)) -gt $((ay + ah)) ]; then
    echo "the inside at $x,$y ${w}x$h with the frame $el $er $et $eb reaches out of the free area $ax,$ay ${aw}x$ah"
  fi
}
on_screen() { [ -z "$(off_screen)" ]; }
wait_until on_screen || { off_screen; exit 1; }
close_program || exit 1
read -r left top width height < <(saved_place)
echo "saved at $left $top $width $height (twips)"
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((top + height)) -gt $((768 * 15)) ]; then
  echo "the place saved lies off the screen"
  exit 1
fi
echo "the window started wholly on the smaller screen, its heading in sight, and was saved there"

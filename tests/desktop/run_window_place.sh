#!/usr/bin/env bash
# The window left on a 1280x1024 screen and started again on a smaller one,
# under a window manager whose frame adds a title bar above the window's
# inside: the window, its frame and the page heading at the top of its inside
# lie wholly on the screen's free area, and the place saved at the close is
# on it too. Arguments: the program, the window manager (fluxbox unless
# given), the smaller screen (1366x768 unless given) and, when given, the
# size the window is set to on the larger screen before its close ("WxH",
# placed at 10,20, as a user who filled that screen; "WxH+X+Y" placed at X,Y).
# Where no X server can be started: exit 77 (skipped) on a developer's
# machine, a failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
set -u
program="$1"
export PM_WM="${2:-fluxbox}"
smaller="${3:-1366x768}"
filled="${4:-}"
here="$(dirname "$0")"
# The data folder lives through both sessions: each session gives the
# program folders of its own, and the data folder is set after them.
. "$here/../support/own_folders.sh"
outer="$own_folders"
data="$outer/data"
mkdir "$data"
settings="$data/Pendrowmack/_PMsettings.dat"
# The window's place as saved: its inside's left, top, width and height in
# twips, after the MainPanel's place and the window state.
saved_place() { grep -ao 'mainpanel.left *[-0-9,]*' "$settings" | awk '{ split($2, v, ","); print v[3], v[4], v[5], v[6] }'; }

# A first start on 1280x1024 opens the window 1067x768 at 107,128.
(
  PM_SCREEN=1280x1024
  . "$here/xvfb_session.sh"
  export XDG_DATA_HOME="$data"
  start_program "$program"
  if [ -n "$filled" ]; then
    size="${filled%%+*}"
    at="${filled#"$size"}"
    at="${at#+}"
    [ -n "$at" ] || at="10+20"
    xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}" &&
      xdotool windowmove --sync "$window" "${at%%+*}" "${at#*+}"
  fi
  close_program
) || exit $?
left=$(saved_place)
[ -n "$left" ] || { echo "no place was saved at the close"; exit 1; }
echo "left at $left (twips)"
read -r _ left_top _ left_height <<< "$left"

PM_SCREEN="$smaller"
. "$here/xvfb_session.sh"
export XDG_DATA_HOME="$data"
trap 'cleanup; rm -rf "$outer"' EXIT
start_program "$program"
on_screen() { [ -z "$(off_work_area "$window")" ]; }
wait_until on_screen || { off_work_area "$window"; exit 1; }
# Left at the top, with an inside that fits the smaller screen's free area
# and a frame that does not: the frame, not the inside, must be brought on.
if [ -n "$filled" ] && [ "${filled#*+}" != "$filled" ]; then
  read -r _ _ et eb <<< "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r _ _ _ ah _ <<< "$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')"
  inside=$((left_height / 15))
  [ "$left_top" = 0 ] && [ "$inside" -le "$ah" ] && [ $((inside + et + eb)) -gt "$ah" ] ||
    { echo "left $inside pixels high at $left_top, the window needs no frame brought onto $ah pixels"; exit 1; }
fi
close_program || exit 1
read -r left top width height < <(saved_place)
[ -n "${height:-}" ] || { echo "no place was saved at the second close"; exit 1; }
echo "saved at $left $top $width $height (twips)"
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((top + height)) -gt $((${smaller#*x} * 15)) ]; then
  echo "the place saved lies off the screen"
  exit 1
fi
echo "the window started wholly on the smaller screen, its heading in sight, and was saved there"

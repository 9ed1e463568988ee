#!/usr/bin/env bash
# How the program's windows present themselves to an EWMH window manager
# (openbox): the ZipLines are dock strips on every virtual desktop, out of
# task bars and window cycling, 2 pixels tall at the top and bottom edges and
# 1 pixel wide at the left and right ones; a close from outside leaves a
# ZipLine in place; the top and left lines hidden and shown again for a web
# fetch are dock strips on every desktop again, even when the window manager
# lets go of them only after they were shown; the splash is a splash screen;
# the main window carries the program's icon once its first frame is painted.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"
export XDG_DATA_HOME="$(mktemp -d)"
failed=0
fail() { echo "$1"; failed=1; }

start_program "$program"
# The icon is sent just after the window's first frame.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; }
for _ in $(seq 100); do has_icon && break; sleep 0.1; done
has_icon || fail "the main window carries no 32-pixel icon"
close_program || exit 1

# The tool keeps its windows until it reads a line.
mkfifo "$session/go"
"$tool" <"$session/go" >"$session/ids" 2>"$session/tool.log" &
probe=$!
pids="$pids $probe"
exec 4>"$session/go"
id() { awk -v n="$1" '$1 == n { print $2 }' "$session/ids"; }
for _ in $(seq 600); do [ -n "$(id zipR)" ] && break; kill -0 "$probe" 2>/dev/null || break; sleep 0.1; done
cat "$session/ids"
[ -n "$(id zipR)" ] || { cat "$session/tool.log"; echo "the tool printed no windows"; exit 1; }

xprop -id "$(id splash)" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_SPLASH || fail "the splash is not a splash screen"
# Whether ZipLine $1 is a dock strip on every desktop, out of task bars and
# pagers, above other windows; says what it lacks otherwise.
strip_lacks() {
  local w
  w=$(id "$1")
  xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || { echo "$1 is not a dock strip"; return; }
  xprop -id "$w" _NET_WM_DESKTOP | grep -q '= 4294967295' || { echo "$1 is not on every desktop"; return; }
  state=$(xprop -id "$w" _NET_WM_STATE)
  for s in SKIP_TASKBAR SKIP_PAGER ABOVE; do
    echo "$state" | grep -q "_NET_WM_STATE_$s" || { echo "$1 lacks _NET_WM_STATE_$s"; return; }
  done
}
is_strip() { [ -z "$(strip_lacks "$1")" ]; }
for zip in zipT zipB zipL zipR; do
  is_strip "$zip" || fail "$(strip_lacks "$zip")"
done
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
[ "$(geometry "$(id zipT)")" = "0 0 1280 2" ] || fail "zipT lies at $(geometry "$(id zipT)")"
[ "$(geometry "$(id zipB)")" = "0 898 1280 2" ] || fail "zipB lies at $(geometry "$(id zipB)")"
[ "$(geometry "$(id zipL)")" = "0 0 1 900" ] || fail "zipL lies at $(geometry "$(id zipL)")"
[ "$(geometry "$(id zipR)")" = "1279 0 1 900" ] || fail "zipR lies at $(geometry "$(id zipR)")"
echo >&4
said() { grep -q "$1" "$session/ids"; }
wait_until said "zipT [kl]" || { cat "$session/tool.log"; fail "the tool failed"; }
said "zipT kept" || fail "a close from the window manager took zipT away"

# The window manager is held while the lines are hidden and shown again: it
# lets go of them only after they were prepared for their next showing.
kill -STOP "$wm"
echo >&4
wait_until said "shown again" || { kill -CONT "$wm"; cat "$session/tool.log"; fail "the tool failed"; }
kill -CONT "$wm"
for zip in zipT zipL; do
  wait_until is_strip "$zip" || fail "shown again, $(strip_lacks "$zip")"
done
echo >&4
wait "$probe" || { cat "$session/tool.log"; fail "the tool failed"; }
[ "$failed" = 0 ] && echo "the windows present themselves as their peers do"
exit "$failed"

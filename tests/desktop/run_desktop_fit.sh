#!/usr/bin/env bash
# How the program's windows present themselves to an EWMH window manager
# (openbox): the ZipLines are dock strips on every virtual desktop, out of
# task bars and window cycling, 2 pixels tall at the top and bottom edges and
# 1 pixel wide at the left and right ones; a close from outside leaves a
# ZipLine in place; the splash is a splash screen; the main window carries
# the program's icon once its first frame is painted.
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
for zip in zipT zipB zipL zipR; do
  w=$(id "$zip")
  xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "$zip is not a dock strip"
  xprop -id "$w" _NET_WM_DESKTOP | grep -q '= 4294967295' || fail "$zip is not on every desktop"
  state=$(xprop -id "$w" _NET_WM_STATE)
  for s in SKIP_TASKBAR SKIP_PAGER ABOVE; do
    echo "$state" | grep -q "_NET_WM_STATE_$s" || fail "$zip lacks _NET_WM_STATE_$s"
  done
done
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
[ "$(geometry "$(id zipT)")" = "0 0 1280 2" ] || fail "zipT lies at $(geometry "$(id zipT)")"
[ "$(geometry "$(id zipB)")" = "0 898 1280 2" ] || fail "zipB lies at $(geometry "$(id zipB)")"
[ "$(geometry "$(id zipL)")" = "0 0 1 900" ] || fail "zipL lies at $(geometry "$(id zipL)")"
[ "$(geometry "$(id zipR)")" = "1279 0 1 900" ] || fail "zipR lies at $(geometry "$(id zipR)")"
echo >&4
wait "$probe" || { cat "$session/tool.log"; fail "the tool failed"; }
grep -q "zipT kept" "$session/ids" || fail "a close from the window manager took zipT away"
[ "$failed" = 0 ] && echo "the windows present themselves as their peers do"
exit "$failed"

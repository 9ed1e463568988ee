#!/usr/bin/env bash
# Starts the program on a private X server with a window manager, waits for
# its main window, pastes from the empty clipboard of the new display into
# the Text Block that has the focus at start, closes the window as a user
# would and checks the program ends. With --server-gone first, the X server
# is stopped instead, and the program must end by itself.
# Exit 77 (skipped) when no X server can be started here.
set -u
mode=close
if [ "${1:-}" = --server-gone ]; then mode=server-gone; shift; fi
program="$1"
shot="${2:-}"
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null || exit 77

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X${n}-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || exit 77

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
app=""; wm=""
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 || exit 77
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1

export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$(mktemp -d)"
"$program" &
app=$!
# The main window: shown, wider than half the screen and taller than a third
# of it. The splash, titled the same, is small and goes when start-up ends;
# the ZipLines, titled the same too, are a few pixels thin across an edge. A
# start-up under the sanitizers on a busy machine may take many seconds.
main_window() {
  for w in $(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }')
    read -r width height <<< "${size:-0 0}"
    if [ "${width:-0}" -gt 640 ] && [ "${height:-0}" -gt 300 ]; then echo "$w"; return; fi
  done
}
window=""
for _ in $(seq 300); do
  window=$(main_window)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then echo "no window titled Pendrowmack appeared"; exit 1; fi
sleep 0.5
if [ -n "$shot" ] && command -v xwd >/dev/null && command -v convert >/dev/null; then
  xwd -root -silent | convert xwd:- "$shot" && echo "screenshot: $shot"
fi

# Nothing has been copied on this display: the clipboard is empty.
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+v
sleep 1
if ! kill -0 "$app" 2>/dev/null; then
  wait "$app"; status=$?
  app=""
  echo "the program died on Ctrl+V with an empty clipboard (status $status)"
  exit 1
fi

if [ "$mode" = server-gone ]; then
  kill "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
  for _ in $(seq 300); do
    if ! kill -0 "$app" 2>/dev/null; then
      app=""
      echo "the program ended when its X server went away"
      exit 0
    fi
    sleep 0.1
  done
  echo "the program kept running without its X server"
  exit 1
fi

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
for _ in $(seq 300); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; status=$?
    app=""
    echo "program ended with status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "the program did not end when its window was closed"
exit 1

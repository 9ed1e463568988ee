#!/usr/bin/env bash
# Starts the program on a private X server with a window manager, waits for
# its main window, closes it as a user would and checks the program ends.
# Exit 77 (skipped) when no X server can be started here.
set -u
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
# The main window: shown and wider than half the screen. The splash, titled
# the same, is small and goes when start-up ends; a start-up under the
# sanitizers on a busy machine may take many seconds.
main_window() {
  for w in $(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry:/ { split($2, g, "x"); print g[1] }')
    if [ "${width:-0}" -gt 640 ]; then echo "$w"; return; fi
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

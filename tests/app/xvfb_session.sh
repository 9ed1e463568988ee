# Shared by the desktop tests of the real program: a private X server with a
# window manager, and the program's main window on it. Source it; it exits 77
# (skipped) when no X server can be started here.
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null || exit 77

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X${n}-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || exit 77

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=""
cleanup() { kill $pids "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 || exit 77
DISPLAY=$display openbox >/dev/null 2>&1 &
pids="$!"
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# The main window: shown and wider than half the screen. The splash, titled
# the same, is small and goes when start-up ends; a start-up under the
# sanitizers on a busy machine may take many seconds.
main_window() {
  for w in $(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry:/ { split($2, g, "x"); print g[1] }')
    if [ "${width:-0}" -gt 640 ]; then echo "$w"; return; fi
  done
}

# Starts the program ($1) in the background and waits for its main window:
# sets app (the process) and window.
start_program() {
  "$1" &
  app=$!
  pids="$pids $app"
  window=""
  for _ in $(seq 300); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then echo "no window titled Pendrowmack appeared"; exit 1; fi
  sleep 0.5
}

# Waits up to 30 s for process $1 to end; its exit status, or 124.
wait_end() {
  for _ in $(seq 300); do
    if ! kill -0 "$1" 2>/dev/null; then wait "$1"; return $?; fi
    sleep 0.1
  done
  return 124
}

# Closes the main window as a user would and waits for the program to end.
close_program() {
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  wait_end "$app"
  status=$?
  if [ "$status" = 124 ]; then echo "the program did not end when its window was closed"; exit 1; fi
  echo "program ended with status $status"
  return "$status"
}

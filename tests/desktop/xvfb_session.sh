# Shared by the desktop tests of the real program: a private X server with a
# window manager, and the program's main window on it. Source it. Where no X
# server can be started: exit 77 (skipped) on a developer's machine, a
# failure where the desktop tests must run (CI or PM_REQUIRE_XVFB).
# PM_WM names the window manager (openbox unless set: fluxbox and i3 work
# too), PM_SCREEN the screen's size (1280x900 unless set).
window_manager="${PM_WM:-openbox}"
screen_size="${PM_SCREEN:-1280x900}"

required() {
  for v in "${CI:-}" "${PM_REQUIRE_XVFB:-}"; do
    case "$v" in "" | 0 | false) ;; *) return 0 ;; esac
  done
  return 1
}
no_x() {
  echo "$1"
  required && exit 1
  exit 77
}
command -v Xvfb >/dev/null && command -v "$window_manager" >/dev/null && command -v xdotool >/dev/null &&
  command -v xprop >/dev/null || no_x "Xvfb, $window_manager, xdotool or xprop is missing"

. "$(dirname "${BASH_SOURCE[0]}")/../support/own_folders.sh"
pids=""; xvfb=""
session="$(mktemp -d)"
cleanup() { kill $pids $xvfb 2>/dev/null; wait 2>/dev/null; remove_own_folders; }
trap cleanup EXIT
# The tools lay the program out headless on a screen of this session's size,
# as the program lays itself out on the X server: on the headless default of
# 800x600 a larger window would be brought onto that screen first.
printf '{"screens": [{"name": "tool", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' \
  "${screen_size%x*}" "${screen_size#*x}" >"$session/screen.json"
tool_platform="offscreen:configfile=$session/screen.json"
# The server picks a free display itself and writes its number when it is
# ready. It never resets: a reset when its last client leaves (the first
# look for the window manager, before that has connected) refuses the
# connections made meanwhile, and the window manager then ends at once.
mkfifo "$session/displayfd"
Xvfb -displayfd 3 -noreset -screen 0 "${screen_size}x24" -nolisten tcp 3>"$session/displayfd" >/dev/null 2>&1 &
xvfb=$!
number=""
read -r -t 20 number <"$session/displayfd"
[ -n "$number" ] || no_x "Xvfb did not start"
display=":$number"
# The window manager is up once it has announced itself on the root window;
# under a loaded test run that can take many seconds. A window manager that
# ends before that is a fault of the session, reported with what it said.
wm_up() { DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Its own home, so sessions started at once never share its files.
mkdir -p "$session/wm"
case "$window_manager" in
  openbox) wm_args=(--sm-disable) ;;
  # A configuration of its own, or i3 asks for one in a window of its own
  # first. Alt+F4 closes a window, as under the other managers.
  i3)
    printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' 'bindsym Mod1+F4 kill' >"$session/wm/i3.config"
    wm_args=(-c "$session/wm/i3.config")
    ;;
  *) wm_args=() ;;
esac
DISPLAY=$display HOME="$session/wm" XDG_CONFIG_HOME="$session/wm/config" XDG_CACHE_HOME="$session/wm/cache" \
  "$window_manager" "${wm_args[@]}" >"$session/wm.log" 2>&1 &
wm=$!
pids="$pids $wm"
for _ in $(seq 600); do
  wm_up && break
  if ! kill -0 "$wm" 2>/dev/null; then
    wait "$wm"
    echo "$window_manager ended during start-up with status $?:"
    cat "$session/wm.log"
    exit 1
  fi
  sleep 0.1
done
wm_up || { echo "$window_manager did not come up:"; cat "$session/wm.log"; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# A desktop has a session bus; this one has none. Qt's accessibility bridge
# asks for it on an X display, the D-Bus library then autolaunches one (a
# fork of the program that fails here) and keeps the buffer it read the
# failure into. An address that is refused at once spares every start both.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$session/no-bus"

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

# The visible window of the program of type $1 (DIALOG, SPLASH).
window_of_type() {
  for w in $(xdotool search --onlyvisible --name '^Pendrowmack$' 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1\b"; then
      echo "$w"
      return
    fi
  done
}
# Start-up has ended, and the page is laid out, once the splash has gone.
started() { [ -z "$(window_of_type SPLASH)" ]; }

# Starts the program ($1, with the arguments that follow) in the background
# and waits for its main window: sets app (the process) and window.
start_program() {
  "$@" &
  app=$!
  pids="$pids $app"
  window=""
  for _ in $(seq 300); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then echo "no window titled Pendrowmack appeared"; exit 1; fi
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

# The main window's client size: "WIDTH HEIGHT".
size() { xdotool getwindowgeometry "$window" | awk '/Geometry:/ { split($2, g, "x"); print g[1], g[2] }'; }
# Sets places to what the tool $1's "where" finds in the program shown at
# this size, run on a copy of the data folder (the tool may save there), and
# prints it; place WHAT then gives "X Y" of its line WHAT, and named_place
# WHAT NAME that of its line WHAT for NAME (a page, say).
find_places() {
  local copy
  copy="$(mktemp -d -p "$session")"
  cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
  read -r width height <<< "$(size)"
  places="$(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$1" where "$width" "$height")"
  echo "$places"
}
place() { echo "$places" | awk -v w="$1" '$1 == w { print $2, $3 }'; }
named_place() {
  echo "$places" | awk -v w="$1" -v n="$2" '$1 == w {
    name = $4; for (i = 5; i <= NF; i++) name = name " " $i; if (name == n) print $2, $3 }'
}

# A first start of the program $1 makes the sample page, whose name is set in
# first; at the next start a page named $3 is added through the PageMenu as
# a user adds one, the tool $2 finding the heading (hx hy) and "(Add a New
# Page)" (ax ay). The program is left running with the new page shown.
add_page_after_first_start() {
  start_program "$1"
  close_program || exit 1
  first="$("$2" saved | cut -f2)"
  [ "$(echo "$first" | wc -l)" = 1 ] || { echo "a first start did not save one page: $first"; exit 1; }
  start_program "$1"
  find_places "$2"
  read -r hx hy <<< "$(place heading)"
  read -r ax ay <<< "$(place add)"
  [ -n "${hx:-}" ] && [ -n "${ax:-}" ] || { echo "the tool did not find the PageMenu"; exit 1; }
  xdotool windowactivate --sync "$window"
  dump_window "$session/closed.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/closed.xwd" $((ax - 30)) $((ay - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
  dump_window "$session/menu.xwd"
  xdotool mousemove --window "$window" "$ax" "$ay" click 1
  wait_new_colour "$session/menu.xwd" $((ax - 30)) $((ay - 6)) 60 12 20 || { echo "no field for the new page's name opened"; exit 1; }
  xdotool type --delay 80 "$3"
  xdotool key Return
}

# After add_page_after_first_start and a close: the next start shows the new
# page, and the first page, "$first", is chosen through the PageMenu, so that
# it is the one shown at the start after. $1 is the program, $2 its tool.
show_first_page_at_next_start() {
  start_program "$1"
  find_places "$2" >/dev/null
  read -r hx hy <<< "$(place heading)"
  read -r fx fy <<< "$(named_place page "$first")"
  [ -n "${hx:-}" ] && [ -n "${fx:-}" ] || { echo "no \"$first\" in the PageMenu"; exit 1; }
  xdotool windowactivate --sync "$window"
  dump_window "$session/closed.xwd"
  xdotool mousemove --window "$window" "$hx" "$hy" click 1
  wait_new_colour "$session/closed.xwd" $((fx - 30)) $((fy - 5)) 60 10 20 || { echo "the PageMenu did not open"; exit 1; }
  xdotool mousemove --window "$window" "$fx" "$fy" click 1
  close_program || exit 1
}

# The program's ZipLines shown now, one a line: "ID WIDTH HEIGHT X Y" on the
# screen. They are its windows a few pixels thin; a hidden one is unmapped.
zip_line_places() {
  xwininfo -root -tree | awk '/"Pendrowmack": \("pendrowmack"/ {
      split($(NF - 1), g, /[x+]/); split($NF, a, /[+]/); if (g[1] < 8 || g[2] < 8) print $1, g[1], g[2], a[2], a[3] }' |
    while read -r id w h x y; do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id $w $h $x $y"
    done
}
# Whether the lines shown are the four along the edges of a desktop $1 x $2
# pixels, each over its edge's whole length and on its last row or column,
# and no other: none on a seam between monitors, none that a window manager
# moved or stretched.
zip_lines_on_edges() {
  zip_line_places | awk -v W="$1" -v H="$2" '{ n++; w = $2; h = $3; x = $4; y = $5 }
    w > h && x <= 0 && x + w >= W { if (y <= 0) top++; else if (y < H && y + h >= H) bottom++ }
    h > w && y <= 0 && y + h >= H { if (x <= 0) left++; else if (x < W && x + w >= W) right++ }
    END { exit !(n == 4 && top == 1 && bottom == 1 && left == 1 && right == 1) }'
}
# Whether every ZipLine lies under ($1 "under") or above ($1 "above") the
# window $2 in the stacking of the root's children, which xwininfo lists
# topmost first; a managed window is stacked by the frame round it.
lines_stacked() {
  local frame="$2" parent
  while parent=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ && !/the root window/ { print $4 }') &&
    [ -n "$parent" ]; do
    frame=$parent
  done
  xwininfo -root -children | awk -v frame="$(printf '0x%x' "$frame")" -v want="$1" \
    -v lines="$(zip_line_places | cut -d' ' -f1 | paste -sd' ')" '
    BEGIN { n = split(lines, l, " "); for (i = 1; i <= n; i++) line[l[i]] = 1 }
    $1 == frame { seen = 1 }
    $1 in line { if (seen) under++; else above++ }
    END { exit !(n == 4 && (want == "under" ? under : above) == n) }'
}
# Starts xlogo, with the arguments given, and waits until the window
# manager has brought it in front, over the lines: sets other to its window.
start_other_in_front() {
  xlogo "$@" &
  pids="$pids $!"
  wait_until xlogo_in_front || { echo "xlogo did not come in front"; exit 1; }
  other=$(xdotool getactivewindow)
}
xlogo_in_front() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null) && [ "$(xdotool getwindowname "$active")" = xlogo ]
}
# Clicks at $1,$2 and waits until the main window is in front on the first
# virtual desktop.
click_brings_back() {
  xdotool mousemove "$1" "$2" click 1
  wait_until brought_back && return
  echo "a click at $1,$2 left desktop $(xdotool get_desktop) shown, the active window" \
    "$(xdotool getactivewindow 2>/dev/null) (the program's: $window)"
  exit 1
}
brought_back() { [ "$(xdotool get_desktop)" = 0 ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
wait_zip_lines_on_edges() {
  wait_until zip_lines_on_edges "$1" "$2" && return
  echo "the ZipLines do not lie along the edges of the ${1}x$2 desktop: $(zip_line_places | paste -sd ';')"
  return 1
}

# Dumps the main window's pixels (an xwd file) into file $1, reading that
# window alone: xwd fails when any window over it goes meanwhile.
dump_window() { python3 "$(dirname "${BASH_SOURCE[0]}")/dump_window.py" "$window" >"$1"; }

# Runs the command given until it succeeds, every tenth of a second for up to
# 30 s: the desktop tests wait for what they see, never for a set time.
wait_until() {
  local end=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Whether the rectangle $2 $3 $4 $5 (x y width height, window pixels) of the
# main window shows a colour that the dump $1 has nowhere in it, on at least
# $6 pixels: something new has appeared there.
shows_new_colour() {
  local now="$session/now.xwd"
  dump_window "$now" && python3 "$(dirname "${BASH_SOURCE[0]}")/new_colour.py" "$1" "$now" "$2" "$3" "$4" "$5" "$6"
}
wait_new_colour() { wait_until shows_new_colour "$@"; }

# Whether the rectangle $1 $2 $3 $4 (x y width height, window pixels) of the
# main window shows the colour $5 (RRGGBB) on at least $6 pixels.
shows_colour() {
  local now="$session/now.xwd"
  dump_window "$now" && python3 "$(dirname "${BASH_SOURCE[0]}")/has_colour.py" "$now" "$@"
}

# Says where window $1 with its frame reaches out of the work area the
# window manager leaves free; says nothing when it lies wholly on it.
off_work_area() {
  local x y w h el er et eb ax ay aw ah extents area
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  read -r el er et eb <<< "$extents"
  read -r ax ay aw ah _ <<< "$area"
  [ -n "${et:-}" ] && [ -n "${ah:-}" ] || { echo "no frame extents or work area yet"; return; }
  if [ $((x - el)) -lt "$ax" ] || [ $((y - et)) -lt "$ay" ] || [ $((x + w + er)) -gt $((ax + aw)) ] ||
    [ $((y + h + eb)) -gt $((ay + ah)) ]; then
    echo "the inside at $x,$y ${w}x$h with the frame $el $er $et $eb reaches out of the free area $ax,$ay ${aw}x$ah"
  fi
}

# Presses the primary button at $1 $2 (window pixels) and holds it still
# until the editor the hold opens there shows (a colour the place did not
# show: its selection); the button stays down. $3 names the editor.
hold_until_editor() {
  xdotool mousemove --window "$window" "$1" "$2"
  dump_window "$session/unheld.xwd"
  xdotool mousedown 1
  wait_new_colour "$session/unheld.xwd" $(($1 - 20)) $(($2 - 6)) 40 12 20 || { echo "the hold opened no $3"; exit 1; }
}

# Drags with the primary button from $1,$2 to $3,$4 (the main window's
# pixels) in eight steps, and lets go there.
drag_in_window() {
  xdotool windowactivate --sync "$window"
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
  done
  xdotool mouseup 1
}

# Moves the pressed pointer from $1,$2 to $3,$4 (screen pixels) in steps.
glide() {
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
  done
}

# Starts the drag source of the tool $1 with the arguments that follow (its
# "source" or "text" mode), its words in $session/source.log, and brings its
# window in front: sets source_pid, source_window and sx sy, the point to
# press on it.
start_drag_source() {
  local tool="$1"
  shift
  "$tool" "$@" >"$session/source.log" &
  source_pid=$!
  pids="$pids $source_pid"
  source_window=""
  for _ in $(seq 100); do
    source_window=$(xdotool search --onlyvisible --name '^Drag source$' 2>/dev/null | head -1)
    [ -n "$source_window" ] && break
    sleep 0.1
  done
  [ -n "$source_window" ] || { echo "the drag source did not show"; exit 1; }
  xdotool windowactivate --sync "$source_window"
  read -r sx sy < <(xwininfo -id "$source_window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x + 100, y + 60 }')
}

# The PageMenu a drag opens lies over the ActiveStack's first buttons, where
# the drag source's window has its button while it runs: whether the
# ActiveStack at mx my (the tool's "dragmenu") shows other pixels than the
# dump taken before the source started.
stack_changed() { shows_new_colour "$session/nosource.xwd" $((mx - 30)) $((my - 8)) 60 16 20; }
# Starts the drag source of the tool $drag_tool with the arguments given, as
# start_drag_source does, and waits until the ActiveStack shows its window's
# button: the program restacks the buttons for a new window in its own time
# (and hides the Caddie then), and that button is no PageMenu. A dump taken
# before that shows the window without it, and the button that comes later
# looks like something left open.
show_drag_source() {
  dump_window "$session/nosource.xwd"
  start_drag_source "$drag_tool" "$@"
  wait_until stack_changed || { echo "the ActiveStack showed no button for the drag source"; exit 1; }
}

# With the primary button held on the drag source, brings the pointer into
# the program's window at $1 $2 (screen pixels) in one move and waits, as a
# user waits for the pointer's shape, until the program says it takes the
# drag there. A source holds back the pointer's moves while the window under
# it has not answered the last position, and Qt's never sends the last move
# it held back: after a glide across the window the program is told of, and
# answers for, a point short of the pointer, and drops there. The first
# position over a window is sent at once, so the program's answer is for
# this point, the one it is told of last.
drag_into() {
  xdotool mousemove --sync "$1" "$2"
  wait_until sh -c "tail -n 1 '$session/source.log' | grep -q accepted"
}

#!/usr/bin/env bash
# A file button of the sample page dragged onto the printer with the real
# mouse, with a printing command (an `lp` of this test's own, first on the
# program's PATH) that prints and then one that refuses as CUPS does with no
# printer: the print says nothing; the refusal shows two message boxes, the
# first with the command's own reason. The program ($1) is closed after.
# $2 is the tool that finds the button and the printer; $3 the library that
# logs what each message box says.
set -u
program="$1"
tool="$2"
box_log_library="$3"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
# A first start makes the sample page; closing saves it.
start_program "$program"
close_program || exit 1

# The lp of this test prints nothing: it notes each call, then answers as
# the file "answer" tells it.
mkdir -p "$session/bin"
log="$session/lp.log"
answer="$session/answer"
cat >"$session/bin/lp" <<LP
#!/bin/sh
printf '%s\n' "\$*" >>"$log"
if [ "\$(cat "$answer")" = refuses ]; then
  echo "lp: Error - No default destination." >&2
  exit 1
fi
LP
chmod +x "$session/bin/lp"

boxes="$session/boxes.log"
touch "$boxes"
start_program env PATH="$session/bin:$PATH" LD_PRELOAD="$box_log_library" PM_BOX_LOG="$boxes" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$program"
wait_until started || { echo "the start-up did not end"; exit 1; }
read -r width height <<< "$(size)"
copy="$(mktemp -d)"
cp -r "$XDG_DATA_HOME/Pendrowmack" "$copy/"
IFS=$'\t' read -r nick from to < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height" printer)
[ -n "${nick:-}" ] || { echo "no file button found on the page shown"; exit 1; }
read -r fx fy <<< "$from"
read -r tx ty <<< "$to"

# Whether lp was called $1 times.
called() { [ -f "$log" ] && [ "$(wc -l <"$log")" = "$1" ]; }
has_box() { box=$(window_of_type DIALOG); [ -n "$box" ]; }
no_box() { ! has_box; }
# Whether a box shows, and the boxes shown so far said $1 lines, the last
# one holding $2.
box_says() { has_box && [ "$(wc -l <"$boxes")" = "$1" ] && tail -n 1 "$boxes" | grep -qF "$2"; }

echo prints >"$answer"
drag_in_window "$fx" "$fy" "$tx" "$ty"
wait_until called 1 || { echo "\"$nick\" dropped on the printer did not call lp"; exit 1; }

# A print that worked says nothing: the next drop is not held by a box, and
# the first box is the refusal's.
echo refuses >"$answer"
drag_in_window "$fx" "$fy" "$tx" "$ty"
wait_until called 2 || { echo "the second drop did not call lp"; cat "$boxes"; exit 1; }
wait_until box_says 1 "trying to print this item: Error: lp: Error - No default destination." ||
  { echo "no box told lp's refusal in its own words; the boxes said:"; cat "$boxes"; exit 1; }
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_until box_says 2 "Try printing the item from the program that opens it" ||
  { echo "no second box after the refusal; the boxes said:"; cat "$boxes"; exit 1; }
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_until no_box || { echo "a box stayed after both were answered"; exit 1; }
close_program || exit 1
[ "$(wc -l <"$boxes")" = 2 ] || { echo "more boxes than the refusal's two:"; cat "$boxes"; exit 1; }
echo "a print said nothing; lp's refusal was told in two boxes, its reason in the first"

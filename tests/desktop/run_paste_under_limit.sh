#!/usr/bin/env bash
# A 10 MB text pasted with the real keys into a Command Runner of the
# program ($1) started under `ulimit -v 400000`, a limit its start accepts:
# the program takes the paste and runs on, and the close saves the runner's
# line as far as a line is kept (510 bytes). The runner is written by the
# tool $2, which also finds its field and reads the saved line.
set -u
program="$1"
tool="$2"
here="$(dirname "$0")"
. "$here/xvfb_session.sh"
command -v xclip >/dev/null || no_x "xclip is missing"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"
mkdir -p "$data"
"$tool" write "$data" || { echo "the Command Runner could not be written"; exit 1; }

# 10 MB of "x" on the clipboard, served until the session ends.
head -c $((10 << 20)) /dev/zero | tr '\0' x >"$session/paste.txt"
xclip -quiet -selection clipboard -i "$session/paste.txt" 2>/dev/null &
pids="$pids $!"

start_program "$here/../platform/under_limit.sh" -v 400000 "$program"
read -r width height <<< "$(size)"
copy="$(mktemp -d)"
cp -r "$data" "$copy/"
read -r rx ry < <(XDG_DATA_HOME="$copy" QT_QPA_PLATFORM="$tool_platform" "$tool" where "$width" "$height")
[ -n "${ry:-}" ] || { echo "no Command Runner on the page shown"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$rx" "$ry" click 1
xdotool key --clearmodifiers shift+Insert
# The close comes after the paste: a program that died of the paste does
# not end well.
close_program || { echo "the program did not take the paste and close under ulimit -v 400000"; exit 1; }
line="$(QT_QPA_PLATFORM="$tool_platform" "$tool" line)"
[ "$line" = "$(head -c 510 "$session/paste.txt")" ] || { echo "the runner's saved line has ${#line} bytes, not 510"; exit 1; }
echo "the 10 MB paste left the program running under ulimit -v 400000; the close saved the line's 510 bytes"

#!/usr/bin/env bash
# Started from a folder of its own with a relative XDG_DATA_HOME, which the
# base directory rules say to ignore: the program keeps its data in
# ~/.local/share/Pendrowmack and makes nothing under the folder it was
# started from.
set -u
program="$1"
. "$(dirname "$0")/xvfb_session.sh"

started_in="$session/started-in"
mkdir "$started_in"
cd "$started_in" || exit 1
export XDG_DATA_HOME=rel/data
start_program "$program"
close_program || exit 1
made="$(ls -A "$started_in")"
[ -z "$made" ] || { echo "made under the folder it was started from: $made"; exit 1; }
test -s "$HOME/.local/share/Pendrowmack/_PMbuttons.dat" || { echo "no buttons file in ~/.local/share/Pendrowmack"; exit 1; }
echo "the data went to ~/.local/share/Pendrowmack"

#!/usr/bin/env bash
# A folder box whose folder list the user hid; its folder moved elsewhere
# before a start, and moved back while the program runs. The program lists
# the folder again with its list still hidden, and its close writes the
# boxes file byte for byte as the close before the folder went.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$session/data"
folder="$session/shelf/thesis"
away="$session/away/thesis"
mkdir -p "$XDG_DATA_HOME" "$folder/chapters" "$folder/figures" "$(dirname "$away")"
echo "a draft" > "$folder/draft.txt"
boxes="$XDG_DATA_HOME/Pendrowmack/_PMboxes.dat"

# A first start makes the data folder; the tool then adds a box listing the
# folder, as a user's drop of it would, and hides its folder list by the
# arrow on its splitter.
start_program "$program"
read -r width height <<< "$(size)"
close_program || exit 1
QT_QPA_PLATFORM="$tool_platform" "$tool" add "$folder" || { echo "the box for $folder could not be added"; exit 1; }
QT_QPA_PLATFORM="$tool_platform" "$tool" hide "$folder" || { echo "the box's folder list could not be hidden"; exit 1; }
read -r ex ey _ <<< "$(QT_QPA_PLATFORM="$tool_platform" "$tool" points "$folder" draft.txt "$width" "$height")"
[ -n "${ey:-}" ] || { echo "no box lists draft.txt"; exit 1; }
# The entry shows: its name's black letters in its row.
entry_shown() { shows_colour $((ex - 20)) $((ey - 6)) 80 12 000000 8; }

start_program "$program"
wait_until entry_shown || { echo "draft.txt is not shown in its box"; exit 1; }
close_program || exit 1
cp "$boxes" "$session/left.dat"

mv "$folder" "$away"
start_program "$program"
mv "$away" "$folder"
wait_until entry_shown || { echo "the box did not list its folder again where its list was left hidden"; exit 1; }
close_program || exit 1
cmp "$session/left.dat" "$boxes" || { echo "the close after the folder came back changed the boxes file"; exit 1; }
echo "the folder came back with its list hidden as left; the boxes file is as the user left it"

#!/usr/bin/env bash
# The edge of a box extended in the real program by the double click its hint
# names, with the secondary button (X sends that double click its own way, as
# two presses that Qt turns into a press and a double click): on the bottom
# edge of a first start's box, the bottom edge goes down to the bottom of the
# Box Section in sight and the top stays. The boxes file written at the close
# holds the box so.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/xvfb_session.sh"

export XDG_DATA_HOME="$(mktemp -d)"
data="$XDG_DATA_HOME/Pendrowmack"

start_program "$program"
read -r width height <<< "$(size)"
close_program || exit 1
before=$("$tool" list "$data")
bottoms=$(QT_QPA_PLATFORM="$tool_platform" "$tool" bottoms "$width" "$height")
echo "boxes of the first start:"; echo "$before"
echo "their bottom edges in a window of $width x $height, and the Box Section's height in sight:"; echo "$bottoms"
read -r box bx by sight <<< "$(echo "$bottoms" | sed -n 1p)"
[ -n "${sight:-}" ] || { echo "the first start made no box"; exit 1; }
read -r _ _ _ t _ h <<< "$(echo "$before" | awk -v i="$box" '$1 == i { print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
[ $((${t%.*} + ${h%.*})) -lt $((sight - 600)) ] || { echo "box $box already reaches the bottom of the Box Section"; exit 1; }

start_program "$program"
wait_until started || { echo "start-up did not end"; exit 1; }
xdotool windowactivate --sync "$window"
# The pointer comes onto the edge, which then offers its double clicks.
xdotool mousemove --window "$window" "$bx" $((by - 1))
xdotool mousemove --window "$window" "$bx" "$by"
xdotool click --repeat 2 --delay 80 3
close_program || exit 1
after=$("$tool" list "$data")
echo "boxes after the double click:"; echo "$after"
read -r _ _ _ T _ H <<< "$(echo "$after" | awk -v i="$box" '$1 == i { print $1, $2, $(NF-3), $(NF-2), $(NF-1), $NF }')"
[ -n "${H:-}" ] || { echo "box $box is gone"; exit 1; }
[ "${T%.*}" = "${t%.*}" ] || { echo "box $box moved: its top went from $t to $T"; exit 1; }
bottom=$((${T%.*} + ${H%.*}))
[ $(((bottom - sight) * (bottom - sight))) -le $((60 * 60)) ] ||
  { echo "box $box's bottom edge went from $((${t%.*} + ${h%.*})) to $bottom, not to the Box Section's bottom at $sight"; exit 1; }
echo "the bottom edge of box $box went down to the Box Section's bottom at $sight, its top stayed at $t"

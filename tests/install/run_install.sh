#!/usr/bin/env bash
# cmake --install into a temporary prefix puts the program, its web fetch
# module, its desktop entry (valid for desktop-file-validate, starting the
# installed program by its full path) and its icon in the hicolor sizes there;
# the program answers --help and --version without a display and refuses an
# unknown option; the README's uninstall leaves nothing of it behind.
set -u
build="$1"
. "$(dirname "$0")/../support/own_folders.sh"
top="$(mktemp -d)"
# A prefix with a space and a dollar shows that the entry quotes the path.
prefix="$top/my \$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
failed=0
for f in bin/pendrowmack share/applications/pendrowmack.desktop; do
  [ -e "$prefix/$f" ] || { echo "missing: $f"; failed=1; }
done
[ -n "$(find "$prefix" -path '*/pendrowmack/pendrowmack-http.so')" ] || { echo "missing: the web fetch module"; failed=1; }
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/pendrowmack.png"
  [ -s "$icon" ] || { echo "missing: the ${size}-pixel icon"; failed=1; }
done
entry="$prefix/share/applications/pendrowmack.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || { echo "the desktop entry is not valid"; failed=1; }
fi
grep -qx 'StartupWMClass=Pendrowmack' "$entry" || { echo "no StartupWMClass=Pendrowmack"; failed=1; }
grep -qx 'Icon=pendrowmack' "$entry" || { echo "the entry names another icon"; failed=1; }
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/pendrowmack" --help) || { echo "--help failed"; failed=1; }
echo "$help" | grep -q '^Usage: pendrowmack' || { echo "--help printed: $help"; failed=1; }
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/pendrowmack" --version) || { echo "--version failed"; failed=1; }
echo "$version" | grep -Eq '^Pendrowmack [0-9]+\.[0-9]+' || { echo "--version printed: $version"; failed=1; }
# A launcher runs the entry's Exec as it stands, whatever the session's PATH.
exec_program=$(python3 - "$entry" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        # The string's own escapes first, then the Exec key's quoting.
        value = re.sub(r"\\(.)", lambda m: {"s": " ", "\\": "\\"}.get(m.group(1), "\\" + m.group(1)),
                       line[5:].rstrip("\n"))
        quoted = re.match(r'"((?:[^"\\]|\\.)*)"', value)
        print(re.sub(r"\\(.)", r"\1", quoted.group(1)) if quoted else value.split()[0])
        break
PY
)
[ "$exec_program" = "$prefix/bin/pendrowmack" ] || { echo "the entry's Exec starts: $exec_program"; failed=1; }
# Qt takes its own options first; what is left is refused before any window.
refused=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$top/data" "$prefix/bin/pendrowmack" \
  -platform offscreen --no-such-option 2>&1)
status=$?
[ "$status" = 2 ] || { echo "an unknown option ended with status $status"; failed=1; }
echo "$refused" | grep -q '^Usage: pendrowmack' || { echo "an unknown option printed: $refused"; failed=1; }
# The uninstall the README gives, run from the build's folder as written there.
uninstall=$(awk '/^To uninstall/ { on = 1 } on && /^    sudo / { sub(/^    sudo /, ""); print } on && /^Your data/ { exit }' \
  "$(dirname "$0")/../../README.md")
[ -n "$uninstall" ] || { echo "the README gives no uninstall"; failed=1; }
(cd "$top" && mkdir -p build && ln -s "$build" build/release &&
  bash -ec "$uninstall") || { echo "the README's uninstall failed"; failed=1; }
left=$(find "$prefix" -path '*pendrowmack*')
[ -z "$left" ] || { echo "left after the uninstall: $left"; failed=1; }
[ "$failed" = 0 ] && echo "installed the program, its desktop entry and its icon, and uninstalled them"
exit "$failed"

#!/usr/bin/env bash
# cmake --install into a temporary prefix puts the program, its web fetch
# module, its desktop entry (valid for desktop-file-validate) and its icon in
# the hicolor sizes there, and the program answers --help and --version without a display.
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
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
[ "$failed" = 0 ] && echo "installed the program, its desktop entry and its icon"
exit "$failed"

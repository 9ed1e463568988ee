#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Does nothing when every package is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libx11-dev libx11-xcb-dev libglib2.0-dev
  fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  xvfb openbox fluxbox i3-wm x11-apps x11-utils x11-xserver-utils xdotool wmctrl xclip
  python3 openssl
  libglib2.0-bin
  trash-cli
  desktop-file-utils
  dbus-daemon ibus ibus-anthy python3-gi gir1.2-ibus-1.0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

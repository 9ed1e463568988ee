#!/usr/bin/env bash
# Runs a test program with PM_SMALL_TMPFS naming a 64 KB tmpfs of its own, in
# a private user and mount namespace. Where no namespace can be made the
# program runs without it and its full-disk tests skip themselves.
set -u
. "$(dirname "$0")/../support/own_folders.sh"
if unshare --user --map-root-user --mount true 2>/dev/null; then
  unshare --user --map-root-user --mount bash -c '
    mount=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs "$mount" &&
      PM_SMALL_TMPFS="$mount" exec "$@"' bash "$@"
else
  "$@"
fi

#!/usr/bin/env bash
# Runs a test program with PM_READONLY_VIEW naming a read-only view of the
# folder PM_WRITABLE_VIEW (a tmpfs of its own), in a private user and mount
# namespace. Where no namespace can be made the program runs without them and
# the read-only tests skip themselves.
set -u
. "$(dirname "$0")/../support/own_folders.sh"
if unshare --user --map-root-user --mount true 2>/dev/null; then
  unshare --user --map-root-user --mount bash -c '
    base=$(mktemp -d) && mount -t tmpfs tmpfs "$base" && mkdir "$base/rw" "$base/ro" &&
      mount --bind "$base/rw" "$base/ro" && mount -o remount,bind,ro "$base/ro" &&
      PM_WRITABLE_VIEW="$base/rw" PM_READONLY_VIEW="$base/ro" exec "$@"' bash "$@"
else
  "$@"
fi

#!/usr/bin/env bash
# Runs a program under one memory limit as the shell's ulimit sets it: $1 the
# option (-d for data, -v for address space), $2 the limit in KiB, then the
# program and its arguments.
set -u
option="$1" kib="$2"
shift 2
ulimit "$option" "$kib" || exit 1
exec "$@"

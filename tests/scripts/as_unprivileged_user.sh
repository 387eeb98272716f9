#!/bin/sh
# Runs a test program's cases that root cannot try (root reads and writes
# every file) as the user DOVIK_TEST_USER names, from a copy of the program
# and the game's library in a folder of that user's. Run by anyone else the
# cases simply run. As root with no such user they are skipped (exit 77)
# with one line saying why.
# Usage: as_unprivileged_user.sh PROGRAM LIBRARY GTEST_FILTER
set -eu
program=$1
library=$2
filter=$3
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" --gtest_filter="$filter"
fi
user=${DOVIK_TEST_USER:-}
if [ -z "$user" ] || ! id "$user" >/dev/null 2>&1; then
  echo "no-permission tests skipped: run as root, and DOVIK_TEST_USER names no user to run them as"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$library" "$work/"
chown -R "$user" "$work"
runuser -u "$user" -- env HOME="$work" TMPDIR="$work" LD_LIBRARY_PATH="$work" \
  "$work/$(basename "$program")" --gtest_filter="$filter"

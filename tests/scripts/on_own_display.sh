#!/bin/sh
# Runs a test program's window cases on an X display of their own: an Xvfb
# started for this run (it picks a free display number itself, so several
# can start at once), stopped afterwards. Where none can be had the cases
# are skipped (exit 77) with one line saying why.
# Usage: on_own_display.sh PROGRAM GTEST_FILTER
set -u
program=$1
filter=$2
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window tests skipped: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# Xvfb writes the number once it takes connections; nothing if it fails.
number=
read -r number <"$work/display" || true
if [ -z "$number" ]; then
  echo "window tests skipped: Xvfb did not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  exit 77
fi
DISPLAY=":$number" "$program" --gtest_filter="$filter"

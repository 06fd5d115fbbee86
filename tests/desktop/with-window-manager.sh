#!/usr/bin/env bash
# Runs a test program on an X server of its own with a window manager, as a desktop has one: the
# window manager decides which window is active and frames the windows.
# Usage: with-window-manager.sh PROGRAM [ARGS...]
set -euo pipefail
fd_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$fd_file" &
xvfb=$!
trap 'kill "${wm:-}" "$xvfb" 2>/dev/null || true; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do
  [ -s "$fd_file" ] && break
  sleep 0.1
done
display=$(tr -d '[:space:]' < "$fd_file")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
openbox --sm-disable &
wm=$!
# The test program waits until the window manager has announced itself.
"$@"

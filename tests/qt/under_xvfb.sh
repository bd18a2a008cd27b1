#!/usr/bin/env bash
# Runs a command on a private Xvfb server with Qt's xcb platform, so that what it checks is what
# an X server shows; the scale factor and the rest of the environment pass through.
#   tests/qt/under_xvfb.sh COMMAND [ARGUMENTS...]
# Exit codes: the command's, or 77 (skipped) where Xvfb is not there or does not start.
set -uo pipefail
skipped=77
command -v Xvfb >/dev/null 2>&1 || { echo "under_xvfb: SKIPPED: no Xvfb"; exit $skipped; }
display_file=$(mktemp)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "under_xvfb: SKIPPED: Xvfb did not start"; exit $skipped; }
export DISPLAY=":$(head -n1 "$display_file")"
export QT_QPA_PLATFORM=xcb
# No session bus: Qt on X would start one through libdbus, which keeps a buffer it never frees.
export DBUS_SESSION_BUS_ADDRESS="disabled:"
"$@"

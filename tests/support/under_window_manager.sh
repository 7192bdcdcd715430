#!/bin/bash
# Runs a command on a virtual display (xvfb-run) with the openbox window
# manager running, so that windows get the frames a desktop draws; the
# command's exit status is the script's.
# Usage: tests/support/under_window_manager.sh command [arguments]
set -eu
[ $# -gt 0 ] || { echo "usage: $0 command [arguments]" >&2; exit 2; }

if [ -z "${VEXO_UNDER_DISPLAY:-}" ]; then
    export VEXO_UNDER_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# On the virtual display: start openbox and wait until it manages windows.
ready=$(mktemp -u /tmp/vexo_openbox_XXXXXX)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; rm -f "$ready"' EXIT
for ((i = 0; i < 500; i++)); do [ -e "$ready" ] && break; sleep 0.01; done
[ -e "$ready" ] || { echo "openbox did not start" >&2; exit 1; }
"$@"

#!/usr/bin/env bash
# Runs a command on a virtual screen of its own (1280 x 1024, 24-bit colour,
# or XVFB_SCREEN, such as 1920x1200x24) and ends with its status. Xvfb picks
# the display number itself (-displayfd): it takes the first number whose lock
# it can create and tells it once it accepts connections, so any number of
# these can start at once and no two share a display. DISPLAY names that
# screen, WAYLAND_DISPLAY is unset so no program goes to the desktop instead,
# and the server is stopped when the command ends, or when this script is
# killed.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: with-xvfb.sh COMMAND [ARGUMENT...]" >&2
    exit 2
fi
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is missing: run scripts/install-deps" >&2
    exit 1
fi

dir=$(mktemp -d)
server=
watchdog=
command=
# shellcheck disable=SC2317 # called by the EXIT trap
stop() {
    local pid
    for pid in $command $watchdog $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$dir/display" </dev/null >/dev/null 2>"$dir/log" &
server=$!
# Killed outright (a test's timeout), this script cannot stop the server: this does.
(
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    kill "$server" 2>/dev/null
) </dev/null >/dev/null 2>&1 &
watchdog=$!

number=
read -r -t 30 number <"$dir/display" || true
if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi

# In the background, so that a signal stops the server at once.
env -u WAYLAND_DISPLAY DISPLAY=":$number" "$@" <&0 &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"

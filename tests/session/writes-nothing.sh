#!/usr/bin/env bash
# A whole session of the real program on a virtual screen, driven like a user:
# start, hand-over from the about box on a key press, a refused and an accepted
# calculation (.015, .67, .91), help, File > Exit. The program gets a home,
# XDG folders, a temporary folder and a working directory inside one empty
# folder; afterwards that folder must hold nothing new, and the program must
# have ended by itself with status 0.
#
# The session has a session bus of its own, as every desktop session has one,
# and the program must be connected to it: what is proven is that the program
# writes nothing while it uses the bus. With "accessibility", Qt's
# accessibility bridge is switched on as for a screen reader, and the program
# must be on the accessibility bus too.
# Usage: writes-nothing.sh PROGRAM [accessibility]
set -euo pipefail

# shellcheck source=../shell/common.sh
. "$(dirname "$0")/../shell/common.sh"

# Runs on the virtual screen: start the program and drive it.
on_screen() {
    local program=$1 root=$2 accessibility=$3
    local bridge=()
    [ "$accessibility" != accessibility ] || bridge=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

    # In a sanitizer build: libxkbcommon-x11 gives strndup a buffer without a
    # terminator, which strict string checks would stop at start-up.
    local asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
    (
        cd "$root/home"
        exec env HOME="$root/home" ASAN_OPTIONS="$asan_options" \
            XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache" \
            XDG_DATA_HOME="$root/data" XDG_STATE_HOME="$root/state" \
            XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" "${bridge[@]}" \
            "$program"
    ) &
    pid=$!
    ended=false
    trap '$ended || kill "$pid" 2>/dev/null || true' EXIT

    # Sets id to the program's visible window of that kind: about, calculator, message or help.
    find_window() {
        local candidate name
        for candidate in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            name=$(xdotool getwindowname "$candidate" 2>/dev/null) || continue
            eval "$(xdotool getwindowgeometry --shell "$candidate")"
            case $1 in
            about) [ "$WIDTH" -eq 500 ] && [ "$HEIGHT" -eq 250 ] ;;
            calculator) [ "$name" = Tallyglass ] && [ "$WIDTH" -eq 880 ] && [ "$HEIGHT" -gt 700 ] ;;
            message) [ "$name" = Tallyglass ] && [ "$WIDTH" -lt 880 ] ;;
            help) [ "$name" = Info ] ;;
            esac && id=$candidate && return 0
        done
        return 1
    }
    no_window() { ! find_window "$1"; }
    # shellcheck disable=SC2317 # called through poll
    program_ended() { ! kill -0 "$pid" 2>/dev/null; }

    # Whether the program holds a connection to the bus at $1 (session, or an address).
    # shellcheck disable=SC2317 # called through poll
    on_bus() {
        local bus_option=(--session) name
        [ "$1" = session ] || bus_option=(--bus="$1")
        for name in $(dbus-send "${bus_option[@]}" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.ListNames | sed -n 's/.*string "\(:[^"]*\)".*/\1/p'); do
            [ "$(dbus-send "${bus_option[@]}" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                awk '/uint32/ {print $2}')" = "$pid" ] && return 0
        done
        return 1
    }

    # Client-area coordinates of the calculator, as the window lays out its controls.
    click() {
        xdotool mousemove --window "$calculator" "$1" $(($2 + menu)) click 1
    }

    poll 15 find_window about || fail "the about box did not appear"
    local about=$id
    echo "about box shown"
    xdotool windowfocus --sync "$about" key space

    poll 15 find_window calculator || fail "the calculator did not appear"
    calculator=$id
    eval "$(xdotool getwindowgeometry --shell "$calculator")"
    menu=$((HEIGHT - 700))
    no_window about || fail "the about box is still shown next to the calculator"
    echo "calculator shown"
    poll 10 on_bus session || fail "the program is not connected to the session bus"
    echo "connected to the session bus"
    if [ "$accessibility" = accessibility ]; then
        local a11y_bus
        a11y_bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
            sed -n 's/.*string "\(.*\)".*/\1/p')
        [ -n "$a11y_bus" ] || fail "the session has no accessibility bus"
        poll 10 on_bus "$a11y_bus" || fail "the program is not connected to the accessibility bus"
        echo "connected to the accessibility bus"
    fi
    xdotool windowfocus --sync "$calculator"

    # Empty fields are refused with a message box: it proves that the clicks land.
    click 70 660
    poll 10 find_window message || fail "Calculate with empty fields showed no message"
    xdotool windowfocus --sync "$id" key Return
    poll 10 no_window message || fail "the message box did not close"
    echo "empty fields refused"

    xdotool windowfocus --sync "$calculator"
    click 76 156
    xdotool type --delay 50 .015
    click 210 156
    xdotool type --delay 50 .67
    click 348 156
    xdotool type --delay 50 .91
    click 70 660
    # Accepted inputs bring no message; one would come within this time.
    if poll 2 find_window message; then
        fail ".015, .67, .91 were refused"
    fi
    echo "calculated"

    click 810 660
    poll 15 find_window help || fail "\"?\" showed no help window"
    echo "help shown"

    xdotool windowfocus --sync "$calculator" key --delay 300 alt+f x
    poll 15 program_ended || fail "File > Exit did not end the program"
    local status=0
    wait "$pid" || status=$?
    ended=true
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "ended with status 0"
}

if [ "${2:-}" = --on-screen ]; then
    on_screen "$1" "$3" "${4:-}"
    exit 0
fi

program=$(realpath "$1")
accessibility=${2:-}
for tool in xdotool dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done

root=$(mktemp -d)
bus=$(mktemp -d)
trap 'rm -rf "$root" "$bus"' EXIT
# Qt wants the runtime folder to exist with mode 0700; the XDG folders are
# left for the program to create, which it must not do.
mkdir -m 0700 "$root/runtime"
mkdir "$root/home" "$root/tmp"

# The session's own bus: never the developer's, and never one that libdbus
# starts on demand when there is none (dbus-launch, if installed, writes
# ~/.dbus/session-bus/). The bus daemon and the services it starts (the
# accessibility bus) keep their files in a folder of their own, so whatever
# appears in the watched folder is the program's doing.
mkdir -m 0700 "$bus/runtime"
mkdir "$bus/home"
env -u DBUS_SESSION_BUS_ADDRESS HOME="$bus/home" XDG_RUNTIME_DIR="$bus/runtime" \
    dbus-run-session -- \
    "$(dirname "$(realpath "$0")")/../shell/with-xvfb.sh" "$(realpath "$0")" "$program" --on-screen "$root" "$accessibility"

leftovers=$(cd "$root" && find . -mindepth 1 ! -path ./home ! -path ./runtime ! -path ./tmp \
    -printf '%y %6s %p\n' | sort -k3)
if [ -n "$leftovers" ]; then
    case $leftovers in
    *cache/fontconfig*) echo "fontconfig wrote its own cache: the system one is stale (sudo fc-cache -s)" >&2 ;;
    esac
    fail "the session left files behind:
$leftovers"
fi
echo "nothing written"

# shellcheck shell=bash
# Shared by the tests that run the Windows program under wine on a virtual
# screen (sourced, not run).

# shellcheck source=../../../tests/shell/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/shell/common.sh"

find_wine() {
    wine=$(command -v wine || true)
    [ -n "$wine" ] || fail "wine is missing: run scripts/install-deps"
    wineserver=$(command -v wineserver || true)
    [ -n "$wineserver" ] || fail "wineserver is missing: run scripts/install-deps"
}

# A wine prefix and a home of the test's own, quiet and without prompts:
# no Mono or Gecko installers, no menu entries or file associations written
# into the desktop, no debug output. Sets WINEPREFIX and creates the prefix
# when it does not exist yet.
use_wine_prefix() {
    local work=$1
    find_wine
    export WINEPREFIX="$work/prefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEARCH=win64
    export HOME="$work/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$HOME"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "creating a wine prefix in $WINEPREFIX"
        "$wine" wineboot --init >/dev/null 2>&1 || fail "wineboot could not create $WINEPREFIX"
        "$wineserver" --wait
    fi
}

# Our prefix's server only; it would otherwise linger and hold ctest's pipes.
stop_wineserver() {
    if [ -n "${WINEPREFIX:-}" ] && [ -n "${wineserver:-}" ]; then
        "$wineserver" --kill 2>/dev/null || true
    fi
}

# A window manager, as a desktop has: focus, stacking and frames as users see them.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    poll 20 window_manager_running || fail "openbox did not start"
}
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Sets id to the program's visible top-level window of that kind: about,
# calculator, message or help. Wine names each X window's class after the .exe.
find_window() {
    local candidate name
    for candidate in $(xdotool search --onlyvisible --classname '^tallyglass\.exe$' 2>/dev/null); do
        name=$(xdotool getwindowname "$candidate" 2>/dev/null) || continue
        eval "$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null)" || continue
        case $1 in
        about) [ "$WIDTH" -eq 500 ] && [ "$HEIGHT" -eq 250 ] ;;
        calculator) [ "$name" = Tallyglass ] && [ "$WIDTH" -eq 880 ] && [ "$HEIGHT" -gt 700 ] ;;
        message) [ "$name" = Tallyglass ] && [ "$WIDTH" -lt 880 ] && [ "$WIDTH" -gt 50 ] ;;
        help) [ "$name" = Info ] ;;
        *) return 1 ;;
        esac && id=$candidate && return 0
    done
    return 1
}
no_window() { ! find_window "$1"; }

# Captures the about box (window $1) into $2 and succeeds when the part where
# it draws its picture is the picture file $3, which the program looks up
# beside itself. Sets about_difference to the number of differing pixels.
about_shows_picture() {
    import -window "$1" "$2" 2>/dev/null || return 1
    about_difference=$(convert "$2" -crop 447x70+33+74 +repage ppm:- |
        compare -metric AE -fuzz 2% - "$3" null: 2>&1 || true)
    [ "$about_difference" = 0 ]
}

# Saves the whole screen, for people to look at.
screenshot() {
    import -window root "$screenshots/$1"
    echo "saved $screenshots/$1"
}

# Checks for the portable download $1 and the tools $2... a session needs,
# then unzips the download afresh into $work/portable, with an empty
# $work/screenshots beside it.
unzip_portable() {
    local zip=$1 tool
    shift
    [ -f "$zip" ] || fail "$zip is missing: build it with scripts/build windows"
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
    done
    rm -rf "$work/portable" "$work/screenshots"
    mkdir -p "$work/screenshots"
    python3 -m zipfile -e "$zip" "$work/portable"
}

#!/usr/bin/env bash
# Where the Windows program's windows open, under wine with a window manager,
# on the screens laptops have: 1366 x 768 at 96 DPI, and 1920 x 1080 at 120
# and 144 DPI (125 % and 150 %). The calculator and the help window must lie
# wholly on the screen, frames included, with Calculate, Clear and "?" in
# view. A screenshot of each set-up is left in <work>/screenshots.
#
# Usage: wine-placement.sh <zip> <work folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-common.sh
. "$here/wine-common.sh"

# Sets id to the visible top-level window of the program named $1 and wider
# than $2 pixels (wine names each X window's class after the .exe).
find_named() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --classname '^tallyglass\.exe$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "$1" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null)" || continue
        [ "$WIDTH" -gt "$2" ] && id=$candidate && return 0
    done
    return 1
}

# Sets left, top, right and bottom to the window's outer edges (frame
# included, right and bottom exclusive), as the window manager drew them.
frame_of() {
    local x y w h extents
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    # left, right, top, bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || extents=0,0,0,0
    IFS=, read -r fl fr ft fb <<<"$extents"
    left=$((x - fl)) top=$((y - ft)) right=$((x + w + fr)) bottom=$((y + h + fb))
}

# Fails unless window $1 (named $2 in messages) lies wholly on the screen.
check_on_screen() {
    frame_of "$1"
    echo "$2: $left,$top to $right,$bottom on $screen_width x $screen_height (frame $fl,$fr,$ft,$fb)"
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$screen_width" ] ||
        [ "$bottom" -gt "$screen_height" ]; then
        fail "$2 reaches off the $screen_width x $screen_height screen at $dpi DPI: $left,$top to $right,$bottom"
    fi
}

on_screen() {
    start_window_manager
    (cd "$work" && exec "$wine" "$program_dir/Tallyglass.exe") &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; stop_wineserver' EXIT

    # The about box (500 wide, and untitled) hands over after four seconds.
    poll 60 find_named Tallyglass 800 || fail "the calculator did not appear at $dpi DPI"
    local calculator=$id
    sleep 1 # the window manager settles the frame
    check_on_screen "$calculator" "the calculator"
    screenshot "calculator-${screen_width}x${screen_height}-${dpi}dpi.png"

    xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"
    xdotool key F1
    poll 15 find_named Info 100 || fail "F1 showed no help window at $dpi DPI"
    local help=$id
    sleep 1
    check_on_screen "$help" "the help window"
    screenshot "help-${screen_width}x${screen_height}-${dpi}dpi.png"

    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

if [ "${1:-}" = --on-screen ]; then
    shift
    program_dir=$1 work=$2 screen_width=$3 screen_height=$4 dpi=$5
    screenshots="$work/screenshots"
    use_wine_prefix "$work"
    # The display's DPI, as Windows' scaling setting gives it.
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || fail "could not set $dpi DPI"
    "$wineserver" --wait
    on_screen
    exit 0
fi

[ $# -eq 2 ] || fail "usage: wine-placement.sh <zip> <work folder>"
zip=$1
mkdir -p "$2"
work=$(cd "$2" && pwd)
unzip_portable "$zip" xvfb-run xdotool xwininfo xprop openbox import
for setup in 1366x768:96 1920x1080:120 1920x1080:144; do
    size=${setup%:*}
    xvfb-run -a -s "-screen 0 ${size}x24" "$here/wine-placement.sh" --on-screen \
        "$work/portable" "$work" "${size%x*}" "${size#*x}" "${setup#*:}"
done

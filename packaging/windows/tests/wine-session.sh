#!/usr/bin/env bash
# A session of the real Windows program, unzipped from the portable download
# and run under wine on a virtual screen with a window manager, driven like a
# user with the mouse and keys:
#
# - at first only the about box (500 x 250) is shown, with its picture (found
#   beside the program); the calculator follows 4 s after start;
# - .015, .67 and .91 (typed past the field's limit, with a letter the key
#   filter drops, and pasted) and Calculate give the engine's symbol text and
#   ".101", read back through the clipboard, which wine shares with X; the
#   20 symbol rows are drawn unwrapped, whatever fonts wine offers;
# - a refused input shows its message box with the engine's message;
# - "?" shows the help window; the calculator minimizes and comes back;
#   File > Exit (Alt+F, X) ends the program with status 0;
# - started again on a German system (LANG de_DE.UTF-8, from which wine
#   takes Windows' display language), it shows German captions and refuses
#   in German, from the translations it carries inside it.
#
# The expected texts come from the engine as built for Linux (expected_display).
# Screenshots are left in <work>/screenshots: 01-about.png, 02-calculation.png,
# 03-refusal.png, 04-help.png, 05-file-menu.png and 06-refusal-de.png.
#
# Usage: wine-session.sh <zip> <expected_display> <work folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-common.sh
. "$here/wine-common.sh"

# The calculator's client area: x and y as the window lays out its controls.
click() {
    xdotool mousemove --window "$calculator" "$1" $(($2 + menu)) click 1
}

# The symbol area as drawn (client x 30, y 196, 812 x 400): each of its 20
# rows on one line, none wrapped, none reaching into the scroll bar's place.
# Measured 2 pixels inside the frame, from the dark pixels of each pixel row
# and column: a band of rows with text is one line of symbols.
check_symbol_rows() {
    local shot="$work/calculator.ppm" area rows last
    import -window "$calculator" "$shot"
    area="808x396+32+$((198 + menu))"
    rows=$(convert "$shot" -crop "$area" +repage -colorspace gray -threshold 60% -negate \
        -scale '1x396!' -depth 8 txt:- | sed -n 's/^0,[0-9]*: (\([0-9]*\).*/\1/p' |
        awk '$1 > 0 && !text { lines++ } { text = $1 > 0 } END { print lines + 0 }')
    last=$(convert "$shot" -crop "$area" +repage -colorspace gray -threshold 60% -negate \
        -scale '808x1!' -depth 8 txt:- | sed -n 's/^\([0-9]*\),0: (\([0-9]*\).*/\1 \2/p' |
        awk '$2 > 0 { last = $1 } END { print last + 0 }')
    # From the area's own left edge: the crop starts 2 pixels in.
    last=$((last + 2))
    echo "symbol area: $rows lines, text up to x $last of its 812 pixels"
    [ "$rows" -eq 20 ] || fail "the symbol area shows $rows lines of symbols, not 20: rows wrap or overlap"
    # Frame (1), document margin (2) and the usable width (788) end at 791;
    # the vertical scroll bar takes the pixels after.
    [ "$last" -le 791 ] || fail "the symbol rows reach x $last of the area, into the scroll bar's place"
}

# Selects all of the control under the point and prints what Ctrl+C copies.
copy_from() {
    local before
    click "$1" "$2"
    printf '(nothing copied yet)' | xclip -selection clipboard
    before=$(xclip -o -selection clipboard)
    xdotool key --delay 100 ctrl+a ctrl+c
    poll 5 clipboard_changed "$before" || fail "Ctrl+C copied nothing from ($1, $2)"
    xclip -o -selection clipboard
}
clipboard_changed() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]
}

# Succeeds when the message box (window $1) says $2; Ctrl+C in a Windows
# message box copies its title and text.
message_box_says() {
    local actual
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    printf '(nothing copied yet)' | xclip -selection clipboard
    xdotool key --delay 100 ctrl+c
    poll 5 clipboard_changed '(nothing copied yet)' || fail "Ctrl+C copied nothing from the message box"
    actual=$(xclip -o -selection clipboard | plain)
    case $actual in
    *"$2"*) ;;
    *) fail "the message box says '$actual', expected '$2'" ;;
    esac
}

# What wine's clipboard gives, with Windows' CR LF line ends made plain.
plain() {
    tr -d '\r'
}

on_screen() {
    start_window_manager
    mkdir -p "$screenshots"

    local started
    started=$(now_ms)
    (cd "$work" && exec "$wine" "$program_dir/Tallyglass.exe") &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; stop_wineserver' EXIT

    poll 60 find_window about || fail "the about box did not appear"
    local about=$id
    local launched_at=$(($(now_ms) - started))
    no_window calculator || fail "the calculator is shown together with the about box"
    echo "about box shown ${launched_at} ms after launch"
    # Wine maps the window a moment before the program has drawn it, and
    # the box hides itself 4 s after it was made: capture it once drawn.
    poll 4 about_shows_picture "$about" "$work/about.ppm" "$pictures/Emblem350.png" ||
        fail "the about box does not show Emblem350.png ($about_difference pixels differ)"
    convert "$work/about.ppm" "$screenshots/01-about.png"
    echo "saved $screenshots/01-about.png (the box alone)"

    poll 30 find_window calculator || fail "the calculator did not appear"
    calculator=$id
    local handed_over=$(($(now_ms) - started))
    [ "$handed_over" -ge 4000 ] || fail "the calculator came ${handed_over} ms after launch, before the 4 s"
    no_window about || fail "the about box is still shown next to the calculator"
    echo "calculator shown ${handed_over} ms after launch"
    eval "$(xdotool getwindowgeometry --shell "$calculator")"
    menu=$((HEIGHT - 700))
    xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"

    # The three proportions, typed into the fields, and Calculate.
    # Typed as people type: one key too many for the four-character field,
    # a letter that the key filter drops, and a value pasted from the clipboard.
    click 76 156
    xdotool type --delay 60 .0159
    click 210 156
    xdotool type --delay 60 .6x7
    printf .91 | xclip -selection clipboard
    click 348 156
    xdotool key ctrl+v
    click 70 660
    if poll 2 find_window message; then
        fail ".015, .67, .91 were refused"
    fi
    sleep 0.5
    screenshot 02-calculation.png
    check_symbol_rows

    local expected actual
    expected=$("$expected_display" symbols .015 .67 .91 | plain)
    actual=$(copy_from 400 300 | plain)
    if [ "$actual" != "$expected" ]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "the symbol text differs from the engine's"
    fi
    echo "symbol text as the engine's: $(echo "$actual" | wc -l) rows"
    expected=$("$expected_display" value .015 .67 .91)
    actual=$(copy_from 807 156 | plain)
    [ "$actual" = "$expected" ] || fail "the predictive value is '$actual', expected '$expected'"
    echo "predictive value $actual"

    # A prevalence of 1 is refused with a message box.
    click 76 156
    xdotool key --delay 60 ctrl+a BackSpace
    xdotool type --delay 60 1
    click 70 660
    poll 10 find_window message || fail "a prevalence of 1 showed no message"
    screenshot 03-refusal.png
    expected=$(LANGUAGE=en "$expected_display" refusal 1 .67 .91 | plain)
    message_box_says "$id" "$expected"
    xdotool key Return
    poll 10 no_window message || fail "the message box did not close"
    echo "prevalence 1 refused: $(echo "$expected" | head -1)"

    click 810 660
    poll 15 find_window help || fail "\"?\" showed no help window"
    sleep 0.5
    screenshot 04-help.png
    echo "help shown"

    # Minimized and restored, the calculator comes back as it was.
    xdotool windowminimize --sync "$calculator"
    poll 10 no_window calculator || fail "the calculator did not minimize"
    xdotool windowactivate --sync "$calculator" 2>/dev/null || true
    poll 10 find_window calculator || fail "the calculator did not come back from minimized"
    echo "minimized and restored"

    # The File menu opened with the mouse shows its two items; Escape closes
    # it. Then File > Exit from the keyboard, with its mnemonics.
    xdotool mousemove --window "$calculator" 20 $((menu / 2)) click 1
    sleep 1
    screenshot 05-file-menu.png
    xdotool key Escape
    sleep 0.5
    xdotool windowactivate --sync "$calculator" 2>/dev/null || true
    xdotool key --delay 300 alt+f x
    poll 15 program_ended || fail "File > Exit (Alt+F, X) did not end the program"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "File > Exit: ended with status 0"
    in_german
}

# The German session: the wine server starts afresh with the German locale.
in_german() {
    stop_wineserver
    (cd "$work" && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 exec "$wine" "$program_dir/Tallyglass.exe") &
    pid=$!
    poll 60 find_window about || fail "in German, the about box did not appear"
    xdotool key --window "$id" a 2>/dev/null || true
    poll 30 find_window calculator || fail "in German, the calculator did not appear"
    calculator=$id
    xdotool windowactivate --sync "$calculator" 2>/dev/null || xdotool windowfocus --sync "$calculator"
    # Calculate with the fields empty: the prevalence is refused.
    click 70 660
    poll 10 find_window message || fail "in German, empty fields showed no message"
    sleep 0.5
    screenshot 06-refusal-de.png
    local expected
    expected=$(LANGUAGE=de "$expected_display" refusal '' .67 .91 | plain)
    message_box_says "$id" "$expected"
    echo "in German: refused with \"$expected\""
    xdotool key Return
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
now_ms() { date +%s%3N; }

if [ "${1:-}" = --on-screen ]; then
    shift
    program_dir=$1 expected_display=$2 work=$3 pictures=$4
    screenshots="$work/screenshots"
    use_wine_prefix "$work"
    on_screen
    exit 0
fi

[ $# -eq 3 ] || fail "usage: wine-session.sh <zip> <expected_display> <work folder>"
zip=$1
expected_display=$(realpath "$2")
mkdir -p "$3"
work=$(cd "$3" && pwd)
# The portable download, unzipped afresh; the pictures it holds are the reference.
unzip_portable "$zip" xvfb-run xdotool xclip openbox import compare
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/wine-session.sh" --on-screen \
    "$work/portable" "$expected_display" "$work" "$work/portable"

#!/usr/bin/env bash
# The installer and the uninstaller in a fresh wine prefix (Windows 10), as a
# user without administrator rights runs them, silently ("/S") and page by
# page on a screen with a window manager:
#
# - on Windows 7 the installer says the program needs Windows 10 or later and
#   ends with status 2, silently too, having installed nothing;
# - it puts the program, its pictures, the licence texts and the uninstaller
#   into %LOCALAPPDATA%\Programs\Tallyglass, a shortcut into the user's Start
#   menu, and the Apps & Features entry under HKCU (name, version, publisher,
#   icon, uninstall commands run in place, size), and nothing outside those;
# - the program starts from the Start-menu shortcut; while it runs, the
#   installer and the uninstaller change nothing: silently they end with
#   status 2, on screen they ask for it to be closed (Retry asks again while
#   it still runs, Cancel ends with status 2), and once it is closed Retry
#   carries on;
# - the uninstaller, run as Settings > Apps runs it (QuietUninstallString), and
#   run straight from the install folder (from a copy in the temporary folder),
#   leaves drive C exactly as it was before installing, temporary folder
#   included.
#
# Screenshots are left in <work>/screenshots: 01-windows-7.png (the refusal),
# 02-uninstaller-while-running.png and 03-installer-while-running.png (the
# questions), and installed-about.png.
#
# Usage: wine-installer.sh <setup.exe> <identity.json> <work folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-common.sh
. "$here/wine-common.sh"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyglass'

# Every file and folder of the prefix's drive C outside Windows' own folders,
# with sizes, so a file that changed shows too.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -printf '%y %s %p\n' | sort)
}

# Prints one value of the uninstall entry as reg.exe shows it ("REG_SZ\tvalue").
registry_value() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 \{1,\}\(REG_[A-Z]*\) \{1,\}\(.*\)$/\1\t\2/p"
}
expect_value() {
    local actual
    actual=$(registry_value "$1")
    [ "$actual" = "$2"$'\t'"$3" ] || fail "uninstall entry $1 is '$actual', expected $2 '$3'"
}

# The unix path of a Windows user's folder: $1 names an environment variable
# of the user (LOCALAPPDATA, APPDATA), $2 the rest of the path.
unix_path() {
    local base
    base=$("$wine" cmd /c echo "%$1%" | tr -d '\r')
    base=$("$wine" winepath -u "$base" | tr -d '\r')
    echo "${base%/}/$2"
}

# Sets id to the visible window of the process whose X class is $1 (wine
# names it after the .exe, in lower case) that is a message box ("message",
# narrower than a wizard page) or a wizard page ("wizard").
find_setup_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null)" || continue
        case $2 in
        message) [ "$WIDTH" -gt 150 ] && [ "$WIDTH" -lt 450 ] && [ "$HEIGHT" -gt 60 ] ;;
        wizard) [ "$WIDTH" -ge 450 ] && [ "$HEIGHT" -ge 300 ] ;;
        *) return 1 ;;
        esac && id=$candidate && return 0
    done
    return 1
}

# Presses the key $3 (Return: the default button, Escape: Cancel) in the
# window of kind $2 of the X class $1 until the rest, a command, succeeds,
# for at most 20 s: wine can show a window a moment before it takes keys.
answer() {
    local class=$1 kind=$2 key=$3 end=$((SECONDS + 20))
    shift 3
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        if find_setup_window "$class" "$kind" && activated "$id"; then
            xdotool key "$key"
        fi
        sleep 0.5
    done
}
activated() {
    xdotool windowactivate "$1" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# Runs a command in the background; its status goes to the file $1 when it ends.
start_recording_status() {
    local status_file=$1
    shift
    rm -f "$status_file"
    (
        set +e
        "$@" >/dev/null 2>&1
        echo $? >"$status_file"
    ) &
}
ended() { [ -s "$1" ]; }

# What the installer put in place and a reinstall or an uninstall would
# change: the install folder's files with the time each last changed, the
# shortcut and the Apps & Features entry.
install_state() {
    find "$install_dir" "$start_menu/Tallyglass.lnk" -printf '%y %s %C@ %p\n' 2>/dev/null | sort
    "$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r'
}
temp_contents() { find "$temp_dir" -mindepth 1 -printf '%p\n' | sort; }
unchanged_since() {
    [ "$(install_state)" = "$1" ] || fail "$2 changed the installation:
$(diff <(echo "$1") <(install_state))"
    [ -z "$(temp_contents)" ] || fail "$2 left in the temporary folder: $(temp_contents | tr '\n' ' ')"
}

# Runs the command that an Apps & Features value holds: a quoted program
# path, then its arguments, as CreateProcess reads it.
registry_command() {
    local value program arguments
    value=$(registry_value "$1" | cut -f2)
    program=${value#\"}
    program=${program%%\"*}
    arguments=${value#\""$program"\"}
    # shellcheck disable=SC2086 # the arguments are separate words
    "$wine" "$program" $arguments
}

# On Windows 7 the installer refuses, silently and on screen, and installs nothing.
# Runs the command after $1 and $2 and fails unless it ends with status $1;
# $2 says what ran.
ends_with_status() {
    local expected=$1 what=$2 status=0
    shift 2
    "$@" || status=$?
    [ "$status" -eq "$expected" ] || fail "$what ended with status $status, expected $expected"
}

refuses_old_windows() {
    local before
    "$wine" winecfg -v win7
    before=$(snapshot)
    ends_with_status 2 "on Windows 7 the silent installer" "$wine" "$installer" /S
    start_recording_status "$work/status" "$wine" "$installer"
    poll 30 find_setup_window "$setup_class" message ||
        fail "on Windows 7 the installer showed no message"
    screenshot 01-windows-7.png
    answer "$setup_class" message Return ended "$work/status" ||
        fail "on Windows 7 the installer did not end after its message"
    [ "$(cat "$work/status")" -eq 2 ] ||
        fail "on Windows 7 the installer ended with status $(cat "$work/status"), expected 2"
    "$wineserver" --wait
    [ "$(snapshot)" = "$before" ] || fail "on Windows 7 the installer changed drive C:
$(diff <(echo "$before") <(snapshot))"
    "$wine" winecfg -v win10
    echo "on Windows 7 the installer refused, silently and on screen, and changed nothing"
}

# While the program runs: the silent installer and uninstallers end with
# status 2, or leave no running copy behind, and change nothing.
silent_runs_refused() {
    local state
    state=$(install_state)
    ends_with_status 2 "while the program ran, the silent installer" "$wine" "$installer" /S
    unchanged_since "$state" "the silent installer, while the program ran,"
    ends_with_status 2 "while the program ran, the silent uninstaller (QuietUninstallString)" \
        registry_command QuietUninstallString
    unchanged_since "$state" "the silent uninstaller, while the program ran,"
    # Run straight from the install folder, the uninstaller hands over to a
    # copy of itself in the temporary folder and ends at once: that copy must
    # refuse too, and go.
    "$wine" "$install_dir/Uninstall.exe" /S
    poll 60 no_temporary_uninstaller || fail "the temporary uninstaller did not end, or left $(temp_contents | tr '\n' ' ')"
    unchanged_since "$state" "the uninstaller's temporary copy, while the program ran,"
    echo "while the program ran, silent runs ended with status 2 and changed nothing"
}
no_temporary_uninstaller() {
    [ -z "$(temp_contents)" ] && ! xdotool search --classname '^un\.exe$' >/dev/null 2>&1
}

# Whether no process of the Windows program $1 (a file name, such as
# uninstall.exe) is left, nor an uninstaller's helper (cmd.exe): wine shows
# each process by its Windows command line, C:\...\Uninstall.exe _?=...
setup_processes_ended() {
    local program
    for program in "$1" cmd.exe; do
        ! pgrep -fi -- "\\\\${program//./\\.}( |\$)" >/dev/null || return 1
    done
}

# While the program runs, on screen: the question, again after Retry, and
# Cancel ending with status 2 having changed nothing. $1 names the run, $2
# is its screenshot, $3 its X class, the rest its command line. What a run
# leaves is compared once all its processes have ended, its helper's too,
# not the moment the first of them returns.
asks_to_close() {
    local name=$1 shot=$2 class=$3 state first
    shift 3
    poll 30 setup_processes_ended "$class" || fail "a run before the $name's did not end"
    state=$(install_state)
    start_recording_status "$work/status" "$@"
    poll 30 find_setup_window "$class" message || fail "the $name showed no question while the program ran"
    first=$id
    screenshot "$shot"
    answer "$class" message Return window_gone "$first" || fail "Retry did not close the $name's question"
    poll 15 find_setup_window "$class" message || fail "after Retry, with the program still running, the $name asked nothing"
    answer "$class" message Escape ended "$work/status" || fail "the $name did not end after Cancel"
    [ "$(cat "$work/status")" -eq 2 ] || fail "after Cancel the $name ended with status $(cat "$work/status"), expected 2"
    poll 30 setup_processes_ended "$class" || fail "the $name's processes did not end after Cancel"
    unchanged_since "$state" "the $name, cancelled while the program ran,"
    echo "while the program ran, the $name asked for it to be closed; Cancel changed nothing"
}
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

on_screen() {
    start_window_manager
    trap stop_wineserver EXIT

    local before after
    "$wine" winecfg -v win10
    before=$(snapshot)
    "$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the fresh prefix already has $uninstall_key"
    install_dir=$(unix_path LOCALAPPDATA Programs/Tallyglass)
    start_menu=$(unix_path APPDATA "Microsoft/Windows/Start Menu/Programs")
    temp_dir=$(unix_path TEMP "")
    [ -z "$(temp_contents)" ] || fail "the fresh prefix's temporary folder is not empty"

    refuses_old_windows

    echo "installing silently"
    "$wine" "$installer" /S || fail "the installer ended with status $?"
    "$wineserver" --wait

    [ -d "$install_dir" ] || fail "nothing was installed in $install_dir"
    local files
    files=$(find "$install_dir" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
    [ "$files" = "$expected_files" ] || fail "the install folder holds: $files"
    [ -f "$start_menu/Tallyglass.lnk" ] || fail "no Start-menu shortcut in $start_menu"
    grep -aq 'Tallyglass\.exe' "$start_menu/Tallyglass.lnk" ||
        fail "the Start-menu shortcut does not point at Tallyglass.exe"

    # Nothing else on drive C is new or changed: only those, the shortcut and
    # the folders holding them.
    after=$(snapshot)
    local others
    others=$(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p' |
        grep -v -e ' \./users/[^/]*/AppData/Local/Programs\(/Tallyglass\(/[^/]*\)\?\)\?$' \
            -e ' \./users/[^/]*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tallyglass\.lnk$' || true)
    [ -z "$others" ] || fail "the installer also wrote:
$others"

    # The Apps & Features entry.
    local windows_dir
    windows_dir=$("$wine" winepath -w "$install_dir" | tr -d '\r')
    expect_value DisplayName REG_SZ Tallyglass
    expect_value DisplayVersion REG_SZ "$version"
    expect_value Publisher REG_SZ "$vendor"
    expect_value DisplayIcon REG_SZ "$windows_dir\\Tallyglass.exe,0"
    expect_value InstallLocation REG_SZ "$windows_dir"
    expect_value UninstallString REG_SZ "\"$windows_dir\\Uninstall.exe\" _?=$windows_dir"
    expect_value QuietUninstallString REG_SZ "\"$windows_dir\\Uninstall.exe\" /S _?=$windows_dir"
    expect_value NoModify REG_DWORD 0x1
    expect_value NoRepair REG_DWORD 0x1
    local estimated installed_kb
    estimated=$(registry_value EstimatedSize | cut -f2)
    installed_kb=$(($(du -sb "$install_dir" | cut -f1) / 1024))
    if [ -z "$estimated" ] || [ $((estimated)) -lt $((installed_kb - 8)) ] ||
        [ $((estimated)) -gt $((installed_kb + 8)) ]; then
        fail "EstimatedSize is '$estimated' KB, the folder holds $installed_kb KB"
    fi
    echo "installed into $windows_dir; Apps & Features entry complete (${installed_kb} KB)"

    # The installed program, started from its shortcut as a user would.
    "$wine" start /unix "$start_menu/Tallyglass.lnk"
    poll 60 find_window about || fail "the installed program did not start from its shortcut"
    local about=$id
    poll 4 about_shows_picture "$about" "$work/about.ppm" "$install_dir/Emblem350.png" ||
        fail "the installed program's about box does not show its picture ($about_difference pixels differ)"
    convert "$work/about.ppm" "$screenshots/installed-about.png"
    xdotool windowactivate --sync "$about" 2>/dev/null || true
    xdotool key space
    poll 30 find_window calculator || fail "the installed program showed no calculator"
    local calculator=$id
    echo "the installed program started"

    # Installing again and uninstalling while it runs.
    silent_runs_refused
    asks_to_close uninstaller 02-uninstaller-while-running.png uninstall.exe registry_command UninstallString
    asks_to_close installer 03-installer-while-running.png "$setup_class" "$wine" "$installer"

    # Once it is closed, Retry carries on to the first page.
    start_recording_status "$work/status" "$wine" "$installer"
    poll 30 find_setup_window "$setup_class" message || fail "the installer showed no question while the program ran"
    xdotool windowactivate --sync "$calculator" 2>/dev/null || true
    xdotool key alt+F4
    poll 15 no_window calculator || fail "the installed program did not close"
    poll 15 find_setup_window "$setup_class" message || fail "the installer's question went before Retry"
    answer "$setup_class" message Return find_setup_window "$setup_class" wizard ||
        fail "after the program was closed, Retry did not lead to the first page"
    echo "with the program closed, Retry led to the installer's first page"
    # Cancel, and Yes to "Are you sure you want to quit?".
    answer "$setup_class" wizard Escape find_setup_window "$setup_class" message ||
        fail "Cancel on the first page asked nothing"
    answer "$setup_class" message Return ended "$work/status" || fail "the installer did not end after Cancel"
    "$wineserver" --wait

    # Uninstall as Settings > Apps does, silently, in place: the uninstaller
    # itself and its folder go once it has ended.
    echo "uninstalling: $(registry_value QuietUninstallString | cut -f2)"
    registry_command QuietUninstallString || fail "the uninstaller ended with status $?"
    "$wineserver" --wait
    removed_all "the uninstaller run in place"

    # On screen, as Settings > Apps runs it (UninstallString): Uninstall on
    # the first page, Close on the last.
    "$wine" "$installer" /S || fail "the installer ended with status $?"
    "$wineserver" --wait
    start_recording_status "$work/status" registry_command UninstallString
    poll 30 find_setup_window uninstall.exe wizard || fail "the uninstaller showed no page"
    answer uninstall.exe wizard Return finished || fail "the uninstaller did not finish"
    answer uninstall.exe wizard Return ended "$work/status" || fail "the uninstaller did not end after Close"
    [ "$(cat "$work/status")" -eq 0 ] || fail "the uninstaller ended with status $(cat "$work/status")"
    "$wineserver" --wait
    removed_all "the uninstaller on screen"

    # Run straight from the install folder it hands over to a copy of itself
    # in the temporary folder; that copy must go too.
    "$wine" "$installer" /S || fail "the installer ended with status $?"
    "$wineserver" --wait
    "$wine" "$install_dir/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
    "$wineserver" --wait
    removed_all "the uninstaller run from its temporary copy"
}

# The uninstaller has removed the program and the Apps & Features entry.
finished() {
    [ ! -e "$install_dir/Tallyglass.exe" ] && ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1
}

# After uninstalling, drive C is exactly as before installing.
removed_all() {
    [ ! -e "$install_dir" ] || fail "$1 left $(find "$install_dir" -mindepth 1 -printf '%P ')in $install_dir"
    [ ! -e "$start_menu/Tallyglass.lnk" ] || fail "$1 left the Start-menu shortcut"
    "$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "$1 left $uninstall_key"
    local changed
    changed=$(diff <(echo "$before") <(snapshot) | grep '^[<>]' || true)
    [ -z "$changed" ] || fail "after $1, drive C differs from before installing:
$changed"
    echo "$1: files, shortcut, Apps & Features entry and temporary files removed"
}

if [ "${1:-}" = --on-screen ]; then
    shift
    installer=$1 identity=$2 work=$3
    screenshots="$work/screenshots"
    mkdir -p "$screenshots"
    # wine names the installer's windows after its file, in lower case.
    setup_class=$(basename "$installer" | tr '[:upper:]' '[:lower:]')
    # The install folder holds what the portable zip beside the installer holds, and the uninstaller.
    expected_files=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist() + ["Uninstall.exe"])) + " ")' \
        "${installer%-setup.exe}.zip")
    version=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["packageVersion"])' "$identity")
    vendor=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["vendor"])' "$identity")
    # A prefix nobody has installed into, copied from a pristine one made on
    # the first run (making one takes wine 15 s or more).
    rm -rf "$work/prefix"
    if [ -f "$work/pristine/system.reg" ]; then
        cp -a "$work/pristine" "$work/prefix"
    fi
    use_wine_prefix "$work"
    if [ ! -f "$work/pristine/system.reg" ]; then
        cp -a "$work/prefix" "$work/pristine.part" && mv "$work/pristine.part" "$work/pristine"
    fi
    on_screen
    exit 0
fi

[ $# -eq 3 ] || fail "usage: wine-installer.sh <setup.exe> <identity.json> <work folder>"
installer=$(realpath "$1")
[ -f "$installer" ] || fail "$1 is missing: build it with scripts/build windows"
mkdir -p "$3"
work=$(cd "$3" && pwd)
for tool in xvfb-run xdotool openbox import; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done
rm -rf "${work:?}/home" "$work/screenshots" "$work/pristine.part"
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/wine-installer.sh" --on-screen "$installer" "$(realpath "$2")" "$work"

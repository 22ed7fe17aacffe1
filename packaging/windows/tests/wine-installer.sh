#!/usr/bin/env bash
# The installer in a fresh wine prefix, as a user without administrator rights
# would run it silently ("/S"):
#
# - it puts the program, its pictures, the licence and the uninstaller into
#   %LOCALAPPDATA%\Programs\Tallyglass, a shortcut into the user's Start
#   menu, and the Apps & Features entry under HKCU (name, version, publisher,
#   icon, uninstall commands, size), and nothing outside those;
# - the program starts from the Start-menu shortcut and ends with status 0;
# - the uninstaller, run silently as Windows runs it (QuietUninstallString),
#   leaves the user's folders and the uninstall key as they were before.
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

on_screen() {
    start_window_manager
    trap stop_wineserver EXIT

    local before after
    before=$(snapshot)
    "$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the fresh prefix already has $uninstall_key"

    echo "installing silently"
    "$wine" "$installer" /S || fail "the installer ended with status $?"
    "$wineserver" --wait

    local install_dir start_menu
    install_dir=$(unix_path LOCALAPPDATA Programs/Tallyglass)
    start_menu=$(unix_path APPDATA "Microsoft/Windows/Start Menu/Programs")
    [ -d "$install_dir" ] || fail "nothing was installed in $install_dir"
    local files
    files=$(find "$install_dir" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
    [ "$files" = "Emblem350.png Emblem350@2x.png Emblem550.png Emblem550@2x.png GPL-3.txt LGPL-3.txt LICENSE.txt Tallyglass.exe Uninstall.exe copyright.txt " ] ||
        fail "the install folder holds: $files"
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
    expect_value UninstallString REG_SZ "\"$windows_dir\\Uninstall.exe\""
    expect_value QuietUninstallString REG_SZ "\"$windows_dir\\Uninstall.exe\" /S"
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
    echo "the installed program started"
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key alt+F4
    poll 15 no_window calculator || fail "the installed program did not close"
    "$wineserver" --wait

    # Uninstall as Settings > Apps does, silently. The uninstaller copies
    # itself to the temporary folder and runs from there; wineserver --wait
    # waits for that copy too.
    local quiet program arguments
    quiet=$(registry_value QuietUninstallString | cut -f2)
    echo "uninstalling: $quiet"
    # A quoted program path, then its arguments, as CreateProcess reads it.
    program=${quiet#\"}
    program=${program%%\"*}
    arguments=${quiet#\""$program"\"}
    # shellcheck disable=SC2086 # the arguments are separate words
    "$wine" "$program" $arguments || fail "the uninstaller ended with status $?"
    "$wineserver" --wait
    [ ! -e "$install_dir" ] || fail "the uninstaller left $(find "$install_dir" -mindepth 1 -printf '%P ')in $install_dir"
    [ ! -e "$start_menu/Tallyglass.lnk" ] || fail "the uninstaller left the Start-menu shortcut"
    "$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left $uninstall_key"
    # Drive C as before, apart from the temporary folder, where the
    # uninstaller ran a copy of itself (Windows removes it on the next start).
    after=$(snapshot)
    local changed temp
    temp=$(realpath "$(unix_path TEMP "")")
    temp=./${temp#"$(realpath "$WINEPREFIX/drive_c")/"}/
    changed=$(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | grep -vF " $temp" || true)
    [ -z "$changed" ] || fail "after uninstalling, drive C differs from before:
$changed"
    echo "uninstalled: files, shortcut and Apps & Features entry removed"
}

if [ "${1:-}" = --on-screen ]; then
    shift
    installer=$1 identity=$2 work=$3
    screenshots="$work/screenshots"
    mkdir -p "$screenshots"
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

#!/usr/bin/env bash
# The Windows build, given a certificate and its key (TALLYGLASS_SIGN_CERT,
# TALLYGLASS_SIGN_KEY), signs the program in both downloads, the installer and
# the uninstaller it installs; each signature verifies against that
# certificate (osslsigncode verify) and against no other. The signed installer
# still passes its own integrity check: it installs under wine.
#
# The certificate is a throw-away self-signed one made here. The source is
# built a second time for Windows, into <work>/build, with the same Qt as
# scripts/build windows (scripts/build-qt-windows prints where it is).
#
# Usage: wine-signing.sh <source folder> <work folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-common.sh
. "$here/wine-common.sh"

[ $# -eq 2 ] || fail "usage: wine-signing.sh <source folder> <work folder>"
source_dir=$(realpath "$1")
mkdir -p "$2"
work=$(cd "$2" && pwd)
for tool in openssl osslsigncode; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done

# A certificate for signing code, and a second one that signed nothing.
certificate() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$1" \
        -addext extendedKeyUsage=codeSigning -addext keyUsage=critical,digitalSignature \
        -keyout "$work/$2.key" -out "$work/$2.pem" 2>/dev/null || fail "openssl could not make a certificate"
}
certificate "Tallyglass test signer" signer
certificate "Someone else" other

qt=$("$source_dir/scripts/build-qt-windows") || fail "no Qt for Windows: run scripts/build windows"
build="$work/build"
echo "building the Windows downloads, signed, in $build"
TALLYGLASS_SIGN_CERT="$work/signer.pem" TALLYGLASS_SIGN_KEY="$work/signer.key" \
    "$qt/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DTALLYGLASS_BUILD_BENCHMARKS=OFF >"$work/configure.log" 2>&1 ||
    fail "configuring the signed build failed: $(cat "$work/configure.log")"
cmake --build "$build" -j 2 --target windows_downloads >"$work/build.log" 2>&1 ||
    fail "the signed build failed: $(tail -20 "$work/build.log")"

# Signed, the signature verifies with the signer's certificate and not with another's.
signed_by_signer() {
    osslsigncode verify -CAfile "$work/signer.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "$2 is not signed, or its signature does not verify: $(grep -v '^$' "$work/verify.log" | tail -5)"
    ! osslsigncode verify -CAfile "$work/other.pem" -in "$1" >/dev/null 2>&1 ||
        fail "$2's signature verifies with a certificate that did not sign it"
    echo "$2: signed, verifies"
}

downloads="$build/downloads"
zip=$(find "$downloads" -name '*-win64.zip')
installer=$(find "$downloads" -name '*-win64-setup.exe')
{ [ -f "$zip" ] && [ -f "$installer" ]; } || fail "the signed build wrote no downloads into $downloads"
rm -rf "$work/unzipped"
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
signed_by_signer "$work/unzipped/Tallyglass.exe" "Tallyglass.exe in the zip"
signed_by_signer "$installer" "the installer"

# Installed, the program and the uninstaller are signed too.
use_wine_prefix "$work"
trap stop_wineserver EXIT
"$wine" winecfg -v win10
"$wine" "$installer" /S || fail "the signed installer ended with status $?"
"$wineserver" --wait
install_dir="$("$wine" winepath -u "$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')" | tr -d '\r')/Programs/Tallyglass"
signed_by_signer "$install_dir/Tallyglass.exe" "the installed Tallyglass.exe"
signed_by_signer "$install_dir/Uninstall.exe" "the installed Uninstall.exe"

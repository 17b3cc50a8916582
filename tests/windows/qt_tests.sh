#!/usr/bin/env bash
# The Qt tests built for Windows, run under Wine on Qt's own windows platform
# in a virtual X display, beside the program's DLLs and plugins as installed:
#   qt_tests.sh BUILD-DIR STAGED-FOLDER WORK-DIR
# BUILD-DIR/bin holds qt_tests.exe; STAGED-FOLDER is the folder the installer
# holds (scripts/windows-package.sh makes it); Qt6Test.dll comes from the Qt
# that the build found. Two tests stay on Linux (docs/windows.md says why):
# the random use, 3000 events, outlasts QtTest's five minutes under Wine, and
# the fit of every text, whose faces under Wine are the Linux ones anyway.
set -u
build=$(realpath "${1:?usage: qt_tests.sh BUILD-DIR STAGED-FOLDER WORK-DIR}")
stage=$(realpath "${2:?}")
work=$(realpath -m "${3:?}")
for tool in wine wineserver Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "windows-qt-tests: $tool is missing"; exit 1; }
done
qt_bin=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")/../../../bin
[ -f "$qt_bin/Qt6Test.dll" ] || { echo "windows-qt-tests: no Qt6Test.dll beside $qt_bin"; exit 1; }

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export WINEPREFIX=$work/prefix
unset WAYLAND_DISPLAY
xvfb=""
cleanup() {
    wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

rm -rf "$work/folder"
mkdir -p "$work"
cp -a "$stage" "$work/folder"
cp "$build/bin/qt_tests.exe" "$qt_bin/Qt6Test.dll" "$work/folder/"

. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1280x1024 "$work/display" ||
    { echo "windows-qt-tests: the virtual display did not start"; exit 1; }
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i >/dev/null 2>&1 && timeout 120 wineserver -w
fi

# Wine hands no QT_ variable to a Windows program, so the platform is named
# on the command line. Every test function but the random use, by name.
cd "$work/folder"
functions=$(timeout 120 wine qt_tests.exe -platform windows -functions | tr -d '\r' |
    sed 's/()$//' | grep -v -x -e randomUseOfTheRealWidgets)
[ -n "$functions" ] || { echo "windows-qt-tests: qt_tests.exe listed no tests"; exit 1; }
# shellcheck disable=SC2086 # one word per test function
timeout 600 wine qt_tests.exe -platform windows -o 'qt_tests.txt,txt' $functions
status=$?
# Failures with their details, skips and the totals. (Wine lacks per-window
# DPI scaling, which Qt reports for every window.)
awk '/^FAIL!/ { failing = 1; print; next }
    failing && /^(   |\.\.\/)/ { print; next }
    { failing = 0 }
    /^(SKIP|Totals)/' "$work/folder/qt_tests.txt" 2>/dev/null | sed 's/^/  qt_tests: /'
[ "$status" -eq 0 ] || { echo "windows-qt-tests: qt_tests.exe under Wine ended with status $status"; exit 1; }

#!/usr/bin/env bash
# The real program as a screen reader meets it: a virtual X display with a
# window manager, a private D-Bus session with the accessibility bus, and an
# AT-SPI client (screen_reader.py) that drives the program from the keyboard
# and checks what it is told.
#   screen_reader.sh PATH-TO-quillfen1 [ORCA-DEBUG-LOG]
# With a log file named, Orca runs as well and writes there what it would
# speak (its SPEECH OUTPUT lines).
set -u
program=${1:?usage: screen_reader.sh PATH-TO-quillfen1}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdpyinfo xdotool openbox dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "screen reader test: $tool is missing"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "screen reader test: python3-pyatspi is missing"; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

. "$here/../lib/virtual_display.sh"
start_virtual_display 1280x800 "$work/display" ||
    { echo "screen reader test: the virtual display did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work"
export QUILLFEN_SCREEN_READER_LOG="${QUILLFEN_SCREEN_READER_LOG:-$work}"

dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$program" ${2:+"$2"}
status=$?
if [ "$status" -ne 0 ] && [ -s "$QUILLFEN_SCREEN_READER_LOG/program.log" ]; then
    echo "--- program output"
    tail -20 "$QUILLFEN_SCREEN_READER_LOG/program.log"
fi
exit "$status"

#!/usr/bin/env bash
# Starts the real program on the xcb platform in a virtual X display, finds its
# window, opens the Type 1 screen through the menu with real mouse events,
# leaves it by its Exit, ends the program by the main Exit, and checks that it
# ended by itself without a crash.
set -u
program=${1:?usage: xvfb_smoke.sh PATH-TO-quillfen1}
. "$(dirname "$0")/../lib/prologue.sh" smoke Xvfb xdpyinfo xdotool import
. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1024x768 "$work/display" || { echo "smoke: the virtual display did not start"; exit 1; }
display=$DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$program" >/tmp/quillfen-smoke.$$.log 2>&1 &
app=$!

# The screen in front is told by its colour, read from a spot where no
# control of any screen stands.
colour() {
    import -window root -crop 1x1+700+560 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
wait_for_screen() {  # NAME COLOUR
    local seen=
    for _ in $(seq 100); do
        seen=$(colour)
        [ "$seen" = "$2" ] && return 0
        sleep 0.1
    done
    echo "smoke: expected the $1 screen ($2) in front, found colour '$seen'"
    [ -n "${SMOKE_SHOT:-}" ] && import -window root "$SMOKE_SHOT"
    return 1
}

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Quillfen 1' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "smoke: no window 'Quillfen 1' appeared"; cat /tmp/quillfen-smoke.$$.log; exit 1; }
# Let the window settle: reading the screen while the program is still laying
# out its first windows can upset them.
sleep 1
wait_for_screen welcome '#C0FFFF' || exit 1

# Clicks a main-menu caption, found by its place in the menu bar.
click_menu() {  # X: position in the menu bar
    xdotool mousemove --window "$window" "$1" 9 click 1
}
click_menu 70                                   # "Type 1 "
wait_for_screen 'Type 1' '#FFC0C0' || exit 1
click_menu 79                                   # the screen's own "Exit"
wait_for_screen welcome '#C0FFFF' || exit 1
click_menu 327                                  # the main "Exit"

for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then echo "smoke: the program did not end"; exit 1; fi
wait "$app"
status=$?
app=
rm -f /tmp/quillfen-smoke.$$.log
if [ "$status" -ne 0 ]; then echo "smoke: the program ended with status $status"; exit 1; fi
echo "smoke: the window opened, the Type 1 screen came and went, the program ended cleanly"

#!/usr/bin/env bash
# Starts the real program on the xcb platform in a virtual X display, finds its
# window, opens the Type 1 screen through the menu with real mouse events,
# leaves it by its Exit, ends the program by the main Exit, and checks that it
# ended by itself without a crash.
set -u
program=${1:?usage: xvfb_smoke.sh PATH-TO-quillfen1}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "smoke: $tool is missing"; exit 1; }
done

# Xvfb picks a free display number itself and writes it to the pipe, so that
# several servers can start at once without racing for a number.
fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: a server that resets when its last client (the readiness probe)
# leaves can refuse the program connecting meanwhile.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$fifo" >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -f "$fifo"
}
trap cleanup EXIT
number=
read -r -t 20 number <"$fifo"
[ -n "$number" ] || { echo "smoke: the virtual display did not start"; exit 1; }
display=":$number"
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
ready=
for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    if xdotool getmouselocation >/dev/null 2>&1; then
        ready=yes
        break
    fi
    sleep 0.1
done
[ -n "$ready" ] || { echo "smoke: the virtual display $display did not start"; exit 1; }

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

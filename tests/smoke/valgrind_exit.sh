#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck in a virtual X display and
# ends it with the mouse: once straight from the welcome screen, and once after
# each practice screen was opened and left by its own Exit. Fails when memcheck
# reports an invalid read, write or free anywhere, or when the program does not
# end by itself with status 0.
#   valgrind_exit.sh PATH-TO-quillfen1
set -u
program=${1:?usage: valgrind_exit.sh PATH-TO-quillfen1}
. "$(dirname "$0")/../lib/prologue.sh" valgrind-exit Xvfb xdpyinfo xdotool import valgrind
fail() {
    echo "valgrind-exit: $*"
    exit 1
}
. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1024x768 "$work/display" || fail "the virtual display did not start"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Under memcheck the program runs tens of times slower: every wait allows a
# minute.
wait_until() {  # COMMAND...
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
wait_until xdotool getmouselocation >/dev/null 2>&1 || fail "the virtual display $DISPLAY did not start"

# The screen in front is told by its colour, read from a spot where no
# control of any screen stands.
colour() {
    import -window root -crop 1x1+700+560 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
in_front() { [ "$(colour)" = "$1" ]; }
find_window() { window=$(xdotool search --name '^Quillfen 1' 2>/dev/null | head -1) && [ -n "$window" ]; }
click_menu() {  # X: a caption's place in the menu bar of the main window
    xdotool mousemove --window "$window" "$1" 9 click 1
}

welcome='#C0FFFF'
# name, place of its caption in the main menu bar, colour of its screen
cases=(
    "welcome - -"
    "Type-1 70 #FFC0C0"
    "Type-2 128 #FFE0C0"
    "Type-3 180 #FFFFC0"
    "Type-4 233 #C0FFC0"
)
for case in "${cases[@]}"; do
    read -r name place screen <<<"$case"
    log=$work/memcheck-$name.log
    QT_QPA_PLATFORM=xcb valgrind --tool=memcheck --leak-check=no --log-file="$log" \
        "$program" >"$work/program.log" 2>&1 &
    app=$!
    window=
    wait_until find_window || fail "$name: no window 'Quillfen 1' appeared"
    wait_until in_front "$welcome" || fail "$name: the welcome screen did not show"
    sleep 1  # the first layout of the window settles
    if [ "$place" != - ]; then
        click_menu "$place"
        wait_until in_front "$screen" || fail "$name: the screen did not open (found $(colour))"
        click_menu 79                   # the screen's own "Exit"
        wait_until in_front "$welcome" || fail "$name: the screen's Exit did not bring the welcome screen back"
    fi
    click_menu 327                      # the main "Exit"
    wait_until sh -c "! kill -0 $app 2>/dev/null" || fail "$name: the program did not end"
    wait "$app"
    status=$?
    app=
    [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
    if grep -Eq 'Invalid (read|write|free)|Mismatched free' "$log"; then
        grep -E -A12 'Invalid (read|write|free)|Mismatched free' "$log" | head -60
        fail "$name: memcheck found a memory fault at Exit"
    fi
    echo "valgrind-exit: $name: ended with status 0, no invalid read, write or free"
done

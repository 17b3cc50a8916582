#!/usr/bin/env bash
# Starts the real program in a virtual X display, under the openbox window
# manager or under none, opens the Type 2 screen through the menu, restores it
# through the restore button at the right of the menu bar, measures the
# restored screen on the display, maximises it again through the button on
# its own title bar, and leaves through Exit. Real mouse events throughout.
#   window_smoke.sh PATH-TO-quillfen1 openbox|none
set -u
program=${1:?usage: window_smoke.sh PATH-TO-quillfen1 openbox|none}
manager=${2:-openbox}
tools=(Xvfb xdpyinfo xdotool import convert xprop)
[ "$manager" = openbox ] && tools+=(openbox)
. "$(dirname "$0")/../lib/prologue.sh" smoke "${tools[@]}"
wm=
ends_with_test+=" wm"
fail() {
    echo "smoke ($manager): $*"
    [ -n "${SMOKE_SHOT:-}" ] && import -window root "$SMOKE_SHOT" 2>/dev/null
    [ -s "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log"
    exit 1
}
# Waits up to thirty seconds for a command to succeed: a busy machine (the
# other tests run beside this one) can take seconds to paint.
wait_until() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1280x800 "$work/display" || fail "the virtual display did not start"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_FONT_DPI QT_SCALE_FACTOR

if [ "$manager" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    wait_until sh -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
        fail "openbox did not start"
fi

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!
window=
find_window() { window=$(xdotool search --name '^Quillfen 1' 2>/dev/null | head -1); [ -n "$window" ]; }
wait_until find_window || fail "no window 'Quillfen 1' appeared"

shot() { import -window root "$work/shot.png" 2>/dev/null; }
# The colour of one pixel of the display.
colour_at() {  # X Y
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
# The bounding box "W H X Y" of the pixels of one colour on the display.
extent_of() {  # COLOUR
    convert "$work/shot.png" -fill black +opaque "$1" -fill white -opaque "$1" -trim \
        -format '%w %h %X %Y\n' info: 2>/dev/null | tr -d '+'
}
# The main window's client area on the display: X Y W H.
read_window() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}
type2='#FFE0C0'
welcome='#C0FFFF'
in_front() {  # COLOUR: a spot below the menu bar where no control stands
    shot && [ "$(colour_at $((win_x + 700)) $((win_y + 560)))" = "$1" ]
}
caption_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
click_at() {  # X Y, relative to the main window
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

read_window
wait_until in_front "$welcome" || fail "the welcome screen did not show"
sleep 0.5  # the first layout of the window settles

click_at 128 9                                  # "Type 2 "
wait_until in_front "$type2" || fail "the Type 2 screen did not open"
wait_until caption_is "Quillfen 1 - [Type 2 Equations]" ||
    fail "caption '$(xdotool getwindowname "$window")' with the Type 2 screen maximised"
read_window

# The restore button: the middle one of the three at the right of the menu bar.
click_at $((win_w - 32)) 9
restored() {
    shot && read -r w h x y < <(extent_of "$type2") &&
        [ "$w" -lt $((win_w - 20)) ] && [ "$w" -ge 700 ] && [ "$h" -ge 400 ]
}
wait_until restored || fail "restored, the Type 2 screen measures ${w:-?} x ${h:-?} (at least 700 x 400 expected)"
echo "smoke ($manager): restored Type 2 screen: $w x $h at ($((x - win_x)), $((y - win_y))) in the window"
[ "$((x - win_x))" -lt 20 ] || fail "the restored screen is not at the left of the workspace"
caption_is "Quillfen 1 - [Type 2 Equations]" ||
    fail "caption '$(xdotool getwindowname "$window")' with the restored Type 2 screen active"

# Maximise through the button on its own title bar: the middle of the three
# at the right end of the bar just above its client area.
xdotool mousemove $((x + w - 30)) $((y - 12)) click 1
maximised() {
    shot && read -r w h x y < <(extent_of "$type2") && [ "$w" -ge $((win_w - 4)) ]
}
wait_until maximised || fail "the Type 2 screen did not maximise again (${w:-?} wide)"
wait_until caption_is "Quillfen 1 - [Type 2 Equations]" ||
    fail "caption '$(xdotool getwindowname "$window")' after maximising again"

click_at 79 9                                   # the screen's own "Exit"
wait_until in_front "$welcome" || fail "Exit did not bring the welcome screen back"
wait_until caption_is "Quillfen 1" || fail "caption '$(xdotool getwindowname "$window")' on the welcome screen"
click_at 327 9                                  # the main "Exit"

wait_until sh -c "! kill -0 $app 2>/dev/null" || fail "the program did not end"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "smoke ($manager): Type 2 opened maximised, restored at its size, maximised again, the program ended cleanly"

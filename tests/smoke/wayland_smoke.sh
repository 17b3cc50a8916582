#!/usr/bin/env bash
# The program on the wayland platform inside a headless Weston compositor.
# First the shipped program: the compositor's picture must show its welcome
# screen over the whole screen, without a complaint from the program. A
# headless compositor has no input devices and Wayland lets no client send
# input to another, so a session is then driven by quillfen1-wayland-driver, a
# test executable that starts the same application code as the program with a
# script added: it clicks Type 1 in the menu bar, Next Problem, then Multiply
# and the OK of the message box that refuses it. The test checks that the main
# window came up maximised, that the compositor's picture shows the Type 1
# screen with the drawn problem and then the message box, and that the
# session ends by the main Exit with status 0.
#   wayland_smoke.sh PATH-TO-quillfen1 PATH-TO-quillfen1-wayland-driver
set -u
usage="usage: wayland_smoke.sh PATH-TO-quillfen1 PATH-TO-quillfen1-wayland-driver"
program=${1:?$usage}
driver=${2:?$usage}
. "$(dirname "$0")/../lib/prologue.sh" "wayland smoke" weston weston-screenshooter convert compare

# Under the sanitizers: whole call stacks for what the program allocates, so
# that a leak in a graphics driver that is loaded and unloaded again is still
# found by the library that loaded it (tests/sanitizer/lsan.supp).
[ -n "${LSAN_OPTIONS:-}" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0"

# The compositor's socket lives in a private runtime directory.
runtime=$work/runtime
mkdir -m 0700 "$runtime" "$work/shots"
socket=quillfen-smoke
weston_pid=
ends_with_test+=" weston_pid"
report() {
    echo "wayland smoke: $*"
    echo "--- program:"; cat "$work/log" 2>/dev/null
    echo "--- compositor:"; tail -5 "$work/weston.log" 2>/dev/null
    exit 1
}
# wait_for SECONDS CONDITION...: polls every 0.1 s.
wait_for() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_SOCKET
# --use-pixman renders into memory, which --debug lets weston-screenshooter
# read. The desktop shell without its panel: the panel comes up some time after
# the compositor, and would move the window down when it does.
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" \
    --config="$work/weston.ini" --width=1024 --height=768 --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for 20 test -S "$runtime/$socket" || report "the compositor did not start"
export WAYLAND_DISPLAY=$socket

# The compositor's own picture: the colour at a point.
colour() {  # X Y
    convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
shoot() {
    rm -f "$work"/shots/*
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work"/shots/*.png 2>/dev/null | head -1)
    [ -n "$shot" ]
}

# The shipped program alone: its welcome screen's colour from corner to
# corner below the menu bar, while it runs on.
QT_QPA_PLATFORM=wayland "$program" >"$work/log" 2>&1 &
app=$!
welcome_shown() {
    shoot && for point in "10 760" "1012 760" "512 100" "512 600"; do
        [ "$(colour $point)" = "#C0FFFF" ] || return 1
    done
}
wait_for 40 welcome_shown || report "the compositor does not show the program's welcome screen"
kill -0 "$app" 2>/dev/null || report "the program ended by itself"
[ -s "$work/log" ] && report "the program complained"
kill "$app"
wait "$app" 2>/dev/null
app=

# The driven session.
QT_QPA_PLATFORM=wayland "$driver" "$work" >"$work/log" 2>&1 &
app=$!
drawn() { grep -q 'problem drawn' "$work/log" || ! kill -0 "$app" 2>/dev/null; }
wait_for 40 drawn
grep -q 'problem drawn' "$work/log" || report "no problem was drawn"
grep -q 'platform wayland, main window .*, maximised' "$work/log" ||
    report "the main window was not shown maximised on wayland"

# The Type 1 screen's colour where no control stands, and something else (the
# problem's text) in the equation's field.
type1_shown() {
    shoot && [ "$(colour 700 560)" = "#FFC0C0" ] && [ "$(colour 120 200)" = "#C0FFFF" ]
}
wait_for 10 type1_shown ||
    report "the compositor does not show the Type 1 screen (colours '$(colour 700 560)', '$(colour 120 200)')"
# The equation's field is the light blue panel; its top is found down the
# column at x = 120, and the problem's text stands 20 to 50 pixels below it.
top=$(convert "$shot" -crop 1x768+120+0 -depth 8 txt:- | grep -m1 '#C0FFFF' | sed 's/^0,\([0-9]*\):.*/\1/')
[ -n "$top" ] || report "the compositor shows no equation's field"
shades=$(convert "$shot" -crop "300x30+150+$((top + 20))" -format %k info:)
[ "$shades" -gt 2 ] || report "the compositor shows no problem in the equation's field"
[ -n "${SMOKE_SHOT:-}" ] && cp "$shot" "$SMOKE_SHOT"
mv "$shot" "$work/type1.png"

# Multiply on the Type 1 screen: a message box, a window of its own, which the
# compositor must show over the screen (some 20,000 pixels change; the radio
# button and the panel's clock alone change a few hundred).
touch "$work/continue"
wait_for 20 grep -q 'message shown' "$work/log" || report "no message box was shown"
box_shown() {
    shoot && [ "$(compare -metric AE "$work/type1.png" "$shot" null: 2>&1)" -gt 10000 ]
}
wait_for 10 box_shown || report "the compositor does not show the message box"
[ -n "${SMOKE_SHOT:-}" ] && cp "$shot" "${SMOKE_SHOT%.png}-message.png"

touch "$work/continue-message"
wait_for 20 eval '! kill -0 "$app" 2>/dev/null' || report "the session did not end"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || report "the session ended with status $status"
if grep -v '^smoke driver:' "$work/log" | grep -q .; then report "the session complained"; fi
echo "wayland smoke: the program showed its welcome screen; $(grep -o 'problem drawn.*' "$work/log"); the Type 1 screen and a message box came and went, the session ended cleanly"

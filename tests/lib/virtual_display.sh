# Sourced by the tests that run a program in a virtual X display.
#   start_virtual_display WIDTHxHEIGHT FILE
# Starts Xvfb on a display number it picks itself (written to FILE), so that
# several tests can start servers at once without racing for a number; waits
# up to 30 s until the server answers; exports DISPLAY. Sets xvfb to the
# server's process id, for the caller's clean-up to end. Fails when no display
# came up.
start_virtual_display() {
    local size=$1 file=$2 _
    rm -f "$file"
    # -noreset: a server that resets when its last client (the readiness
    # probe) leaves refuses the clients that connect meanwhile.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 300); do
        if [ -s "$file" ]; then
            export DISPLAY=":$(head -1 "$file")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$xvfb" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

#!/usr/bin/env bash
# Reading aloud with real speech: the program on the xcb platform in a
# virtual X display, its speech module speaking through speech-dispatcher
# and espeak-ng into a PulseAudio null sink of this test's own, whose monitor
# is recorded. The program runs in its test driver (speech_driver.cpp), which
# opens the lesson's Type 1 screen, draws the known problem x + 5 = 7 and then
# subtracts 5 from both sides. The recordings of the problem and of the step
# must each hold speech of a plausible length, in English and in German; with
# reading aloud off, they must hold none.
#   read_aloud_speech.sh PATH-TO-quillfen1-speech-driver
set -u
driver=${1:?usage: read_aloud_speech.sh PATH-TO-quillfen1-speech-driver}
for tool in Xvfb pulseaudio pactl parecord sox speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "speech: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
xvfb=
app=
recorder=
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# speech-dispatcher is started by the program's first words, for this
# runtime folder alone; its own pid file says which one to end.
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    for pid in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null
    done
    pulseaudio --kill 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    # SPEECH_KEEP=FOLDER keeps the recordings and logs for a listen.
    [ -n "${SPEECH_KEEP:-}" ] && cp -r "$work" "$SPEECH_KEEP"
    rm -rf "$work"
}
trap cleanup EXIT

# The sound server, with a sink that plays nowhere and is the default.
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=quillfen" 2>"$work/pulse.log" || { cat "$work/pulse.log"; exit 1; }
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink quillfen || { echo "speech: the sound server did not start"; cat "$work/pulse.log"; exit 1; }

. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1024x768 "$work/display" || { echo "speech: the virtual display did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

failures=0
fail() { echo "speech: $*"; failures=$((failures + 1)); }

# Seconds of sound in a recording: its length once every silence longer than
# 0.3 s is cut out (nothing left: 0).
voiced() {
    sox "$1" "$work/trimmed.wav" silence 1 0.02 1% -1 0.3 1% 2>/dev/null
    if [ -s "$work/trimmed.wav" ]; then soxi -D "$work/trimmed.wav" 2>/dev/null || echo 0; else echo 0; fi
}

# One run: the driver started with these options; the problem it draws and
# the step it applies are recorded apart, from the sink's monitor. Sets
# problem and step to the seconds of sound in each.
record() {  # FILE
    parecord --device=quillfen.monitor --file-format=wav "$1" &
    recorder=$!
}
stop_recording() {
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    recorder=
}
# Waits up to 20 s for the driver to report LINE.
reported() {  # LOG LINE
    for _ in $(seq 200); do
        grep -q "$2" "$1" && return 0
        kill -0 "$app" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
run() {  # NAME OPTIONS...
    local name=$1
    shift
    local folder=$work/$name
    mkdir "$folder"
    record "$folder/problem.wav"
    QT_QPA_PLATFORM=xcb "$driver" "$folder" --type 1 "$@" >"$folder/log" 2>&1 &
    app=$!
    reported "$folder/log" "problem drawn: x + 5 = 7" || { fail "$name: no problem drawn"; cat "$folder/log"; }
    # The sentence is short; speech-dispatcher starts on the first words.
    sleep 6
    stop_recording
    record "$folder/step.wav"
    touch "$folder/continue"
    reported "$folder/log" "step applied: x = " || { fail "$name: no step applied"; cat "$folder/log"; }
    sleep 6
    stop_recording
    touch "$folder/continue-step"
    wait "$app" 2>/dev/null
    app=
    problem=$(voiced "$folder/problem.wav")
    step=$(voiced "$folder/step.wav")
}

run english --lang en --read-aloud
english=$problem english_step=$step
run german --lang de --read-aloud
german=$problem german_step=$step
run silent --lang en
silent=$problem silent_step=$step
echo "speech: the problem x + 5 = 7 and 5 subtracted from both sides: English ${english} s and ${english_step} s," \
    "German ${german} s and ${german_step} s, reading aloud off ${silent} s and ${silent_step} s"
# "New problem: x plus 5 equals 7" and its German take espeak-ng one to four
# seconds, the step's equation (after the names of the controls the focus
# passes) about as long; a recording of nothing but a click or two is under a
# tenth of one.
for heard in "English:$english" "English step:$english_step" "German:$german" "German step:$german_step"; do
    awk -v s="${heard##*:}" 'BEGIN { exit !(s >= 0.8 && s <= 6) }' || fail "${heard%%:*}: ${heard##*:} s of speech"
done
for heard in "$silent" "$silent_step"; do
    awk -v s="$heard" 'BEGIN { exit !(s < 0.1) }' || fail "reading aloud off: ${heard} s of sound"
done
[ "$failures" -eq 0 ] && echo "speech: the problem and the step read aloud in English and in German; nothing with reading aloud off"
exit "$failures"

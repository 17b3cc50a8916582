#!/usr/bin/env bash
# Reading aloud with real speech: the program on the xcb platform in a
# virtual X display, its speech module speaking through speech-dispatcher
# and espeak-ng into a PulseAudio null sink of this test's own, whose monitor
# is recorded. The lesson's Type 1 screen opens with --read-aloud, Space draws
# a problem, and the recording must hold speech of a plausible length, in
# English and in German; with reading aloud off, it must hold none.
#   read_aloud_speech.sh PATH-TO-quillfen1
set -u
program=${1:?usage: read_aloud_speech.sh PATH-TO-quillfen1}
for tool in Xvfb xdotool pulseaudio pactl parecord sox speech-dispatcher; do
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

# One run: the program started with these options, a problem drawn with
# Space, and what the sink played meanwhile recorded. Prints the seconds of
# sound.
run() {  # NAME OPTIONS...
    local name=$1
    shift
    parecord --device=quillfen.monitor --file-format=wav "$work/$name.wav" &
    recorder=$!
    QT_QPA_PLATFORM=xcb "$program" --type 1 "$@" >"$work/$name.log" 2>&1 &
    app=$!
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Quillfen 1' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { fail "$name: no window appeared"; cat "$work/$name.log"; }
    # The window settles (a sanitizer's build takes its time).
    sleep 3
    # The lesson's screen has Next Problem in focus; the key goes to the
    # window that has the keyboard, as a student's does.
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key space
    # The sentence is short; speech-dispatcher starts on the first words.
    sleep 6
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    recorder=
    voiced "$work/$name.wav"
}

english=$(run english --lang en --read-aloud)
german=$(run german --lang de --read-aloud)
silent=$(run silent --lang en)
echo "speech: English ${english} s, German ${german} s, reading aloud off ${silent} s"
# "New problem: x plus 5 equals 7" and its German take espeak-ng one to four
# seconds; a recording of nothing but a click or two is under a tenth of one.
awk -v s="$english" 'BEGIN { exit !(s >= 0.8 && s <= 6) }' || fail "English: ${english} s of speech"
awk -v s="$german" 'BEGIN { exit !(s >= 0.8 && s <= 6) }' || fail "German: ${german} s of speech"
awk -v s="$silent" 'BEGIN { exit !(s < 0.1) }' || fail "reading aloud off: ${silent} s of sound"
[ "$failures" -eq 0 ] && echo "speech: the problem read aloud in English and in German; nothing with reading aloud off"
exit "$failures"

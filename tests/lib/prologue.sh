# Sourced first by the tests that run the real program:
#   . tests/lib/prologue.sh NAME TOOL...
# A tool that is not there fails the test at once ("NAME: TOOL is missing").
# $work is the test's own folder. At exit every process whose id stands in a
# variable named in $ends_with_test is ended and $work removed; app and xvfb
# are named already (xvfb as start_virtual_display sets it), and a test names
# more with ends_with_test+=" NAME".
prologue_name=$1
shift
for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$prologue_name: $tool is missing"; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/quillfen1-test.XXXXXX")
app=
xvfb=
ends_with_test="app xvfb"
end_test() {
    local name
    for name in $ends_with_test; do
        [ -n "${!name:-}" ] && kill "${!name}" 2>/dev/null
    done
    rm -rf "$work"
}
trap end_test EXIT

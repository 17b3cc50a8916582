#!/usr/bin/env bash
# The shipped program reads no environment variable that only a test sets:
# neither the old scripted session for the Wayland test nor the queued draws
# of the screen-reader test are named anywhere in the binary.
#   no_test_hooks.sh PATH-TO-quillfen1
set -u
program=${1:?usage: no_test_hooks.sh PATH-TO-quillfen1}
command -v strings >/dev/null || { echo "test hooks: strings (binutils) is missing"; exit 1; }
[ -s "$program" ] || { echo "test hooks: no program at $program"; exit 1; }
text=$(strings -a "$program") || { echo "test hooks: strings cannot read $program"; exit 1; }
# The check itself must see the binary's texts: its own name is among them.
grep -q 'quillfen' <<<"$text" || { echo "test hooks: no text read from $program"; exit 1; }
found=$(grep -oE 'QUILLFEN_(SMOKE_DRIVER|TEST_DRAWS)' <<<"$text" | sort -u)
if [ -n "$found" ]; then
    echo "test hooks: $program names" $found
    exit 1
fi
echo "test hooks: none in $program"

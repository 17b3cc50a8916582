#!/usr/bin/env bash
# The program's answers before any window opens: --help and --version on
# standard output with status 0 and no display; a bad option or argument, one
# line on standard error with status 2; a display that cannot be used (none
# set, no X server answering, no Wayland compositor, no such Qt platform), a
# message that says what is wrong and how to start the program, status 1.
#   command_line.sh PATH-TO-quillfen1 VERSION
set -u
program=${1:?usage: command_line.sh PATH-TO-quillfen1 VERSION}
version=${2:?usage: command_line.sh PATH-TO-quillfen1 VERSION}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "command line: $*"; failures=$((failures + 1)); }

# run STATUS ARGS...: runs the program without a display, keeps its output.
run() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null
    local status=$?
    [ "$status" -eq "$expected" ] || fail "'${*: -1}': status $status, expected $expected"
    if grep -q 'Reinstalling' "$scratch/err"; then fail "'${*: -1}': Qt's own abort message"; fi
}

run 0 "$program" --help
grep -q '^Usage: .*quillfen1 \[OPTION\]' "$scratch/out" || fail "--help: no usage line"
for option in --help --version -platform; do
    grep -q -- "$option" "$scratch/out" || fail "--help does not name $option"
done
[ -s "$scratch/err" ] && fail "--help wrote to standard error"

run 0 "$program" --version
[ "$(cat "$scratch/out")" = "Quillfen 1 $version" ] ||
    fail "--version says '$(cat "$scratch/out")', expected 'Quillfen 1 $version'"

for bad in --bogus stray -platform; do
    run 2 "$program" "$bad"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "'$bad': not one line on standard error"
    grep -q -- "$bad.*--help" "$scratch/err" || fail "'$bad': the error does not name it and --help"
    [ -s "$scratch/out" ] && fail "'$bad': wrote to standard output"
done

# --lang: each shipped language answers in it (the first line of the help);
# one not shipped gives English and says so in one line; no language code at
# all is an error.
# (French puts a no-break space before its colon.)
for usage in 'de:Aufruf: ' 'es:Uso: ' 'fr:Usage'$'\xc2\xa0'': ' 'it:Uso: ' 'nl:Gebruik: ' 'pl:Użycie: ' \
    'pt:Uso: ' 'uk:Використання: '; do
    run 0 "$program" --lang "${usage%%:*}" --help
    grep -q "^${usage#*:}.*quillfen1 \[" "$scratch/out" ||
        fail "--lang ${usage%%:*}: the help does not begin '${usage#*:}'"
    [ -s "$scratch/err" ] && fail "--lang ${usage%%:*}: $(cat "$scratch/err")"
done
run 0 "$program" --lang sv --version
[ "$(cat "$scratch/out")" = "Quillfen 1 $version" ] || fail "--lang sv: no version"
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "'sv'.*English" "$scratch/err" ||
    fail "--lang sv: not one line on standard error that says English"
run 2 "$program" --lang 1x
grep -q "'1x' is not a language code" "$scratch/err" || fail "--lang 1x: $(cat "$scratch/err")"

# A shipped language whose catalogue is missing: English, and one line on
# standard error naming the file looked for, whether --lang or the desktop
# asked for it. (A copy of the program, with no share/ beside or above it.)
mkdir -p "$scratch/alone/bin"
cp "$program" "$scratch/alone/bin/"
alone=$scratch/alone/bin/$(basename "$program")
missing=$scratch/alone/share/locale/de/LC_MESSAGES/quillfen1.mo
for asked in "--lang de" "LANGUAGE=de"; do
    if [ "$asked" = "--lang de" ]; then run 0 "$alone" --lang de --help; else run 0 LANGUAGE=de "$alone" --help; fi
    grep -q '^Usage: ' "$scratch/out" || fail "$asked, no catalogue: the help is not in English"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -qF "'de' could be read from $missing" "$scratch/err" ||
        fail "$asked, no catalogue: expected one line naming $missing, got: $(cat "$scratch/err")"
done

# A display number with no server: the highest one not in use.
unused=
for n in $(seq 899 -1 800); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { unused=$n; break; }
done
mkdir -m 0700 "$scratch/runtime"
# Each case: the environment, then the words the message must contain.
while IFS='|' read -r environment expected; do
    # shellcheck disable=SC2086
    run 1 $environment "$program"
    grep -qF "cannot open a window: $expected" "$scratch/err" ||
        fail "$environment: expected '$expected', got: $(head -3 "$scratch/err")"
    grep -q 'xvfb-run' "$scratch/err" || fail "$environment: no word on how to start it"
done <<CASES
XDG_RUNTIME_DIR=$scratch/runtime|DISPLAY is not set
DISPLAY=:$unused|no X server answers on DISPLAY=:$unused
QT_QPA_PLATFORM=bogus|there is no Qt platform "bogus" (there are: 
QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$scratch/runtime WAYLAND_DISPLAY=nobody|no Wayland compositor answers on WAYLAND_DISPLAY=nobody
CASES

# Qt's -platform reaches Qt, and wins over QT_QPA_PLATFORM as in Qt.
run 1 QT_QPA_PLATFORM=offscreen "$program" -platform bogus
grep -qF 'there is no Qt platform "bogus"' "$scratch/err" || fail "-platform bogus: $(head -1 "$scratch/err")"

[ "$failures" -eq 0 ] || exit 1
echo "command line: --help, --version, bad options and unusable displays answered as they should"

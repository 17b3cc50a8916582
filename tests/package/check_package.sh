#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error; it unpacks (dpkg-deb
# -x) into a scratch root with the program, desktop entry, icon, metainfo,
# manual page, copyright, speech module and the example settings marked as a
# configuration file; what reading aloud needs is recommended, not required;
# its version is the one the program shows; the unpacked program names no test
# hook, answers its command line and runs in the smoke tests on xcb and on
# Wayland (there beside the Wayland driver that scripts/package.sh built next
# to the package, from the same code with the same flags).
#   check_package.sh PATH-TO-quillfen1_VERSION_ARCH.deb [PATH-TO-quillfen1-wayland-driver]
set -u
deb=${1:?usage: check_package.sh PATH-TO-.deb [PATH-TO-quillfen1-wayland-driver]}
driver=${2:-$(dirname "$deb")/bin/quillfen1-wayland-driver}
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "package: $*"; failures=$((failures + 1)); }

report=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian reports an error"
grep -v 'running with root privileges' <<<"$report"

version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "quillfen1_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "file name $(basename "$deb") does not follow quillfen1_VERSION_ARCH.deb"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation' || fail "no dependency on fonts-liberation"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt from the binary"
# Reading aloud's libraries and voices are recommended, never required: the
# program runs without them.
dpkg-deb -f "$deb" Depends | grep -q 'texttospeech\|speech-dispatcher\|espeak' &&
    fail "the package depends on what only reading aloud needs"
for recommended in libqt6texttospeech6 qt6-speech-speechd-plugin speech-dispatcher-espeak-ng; do
    dpkg-deb -f "$deb" Recommends | grep -q "$recommended" || fail "$recommended is not recommended"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xOf - ./conffiles | grep -qx /etc/quillfen1/quillfen1.conf ||
    fail "the example settings are not a configuration file"

dpkg-deb -x "$deb" "$root"
# A catalogue for every language of po/LINGUAS (a # starts a comment there).
catalogues=$(sed 's/#.*//' "$here/../po/LINGUAS" | tr -s ' \t' '\n\n' |
    sed '/^$/d; s|.*|usr/share/locale/&/LC_MESSAGES/quillfen1.mo|')
[ -n "$catalogues" ] || fail "po/LINGUAS names no language"
# shellcheck disable=SC2086 # one path a word
for path in usr/bin/quillfen1 usr/share/applications/io.github.quillfen.Quillfen1.desktop \
    usr/share/icons/hicolor/scalable/apps/quillfen1.svg \
    usr/share/metainfo/io.github.quillfen.Quillfen1.metainfo.xml \
    usr/share/man/man1/quillfen1.1.gz usr/share/doc/quillfen1/copyright $catalogues \
    usr/lib/quillfen1/quillfen1-speech.so etc/quillfen1/quillfen1.conf; do
    [ -e "$root/$path" ] || fail "not in the package: /$path"
done
# Every line of the example settings is a comment or empty: it changes nothing.
grep -qv '^\(#.*\)\?$' "$root/etc/quillfen1/quillfen1.conf" && fail "the example settings set a value"
# The manual page names every option the program's help names.
page=$(zcat "$root/usr/share/man/man1/quillfen1.1.gz")
options=$("$root/usr/bin/quillfen1" --help | grep -o '^  -[-a-z]*\(, --[a-z]*\)\?' | tr -d ',')
[ -n "$options" ] || fail "the program's help names no option"
for option in $options; do
    grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" <<<"$page" || fail "the manual page does not name $option"
done

program=$root/usr/bin/quillfen1
# The installed program finds its catalogues beside it.
LANGUAGE=de "$program" --help | grep -q '^Aufruf: ' || fail "LANGUAGE=de: the help is not in German"
# The speech module finds every library it links (those recommended are
# installed here).
ldd "$root/usr/lib/quillfen1/quillfen1-speech.so" | grep -q 'not found' &&
    fail "the speech module misses a library"
"$here/package/no_test_hooks.sh" "$program" || fail "test hooks in the program"
dpkg-deb -c "$deb" | grep -q 'wayland-driver' && fail "the Wayland driver is in the package"
"$here/smoke/command_line.sh" "$program" "$version" || fail "command line"
"$here/smoke/xvfb_smoke.sh" "$program" || fail "smoke test on xcb"
"$here/smoke/wayland_smoke.sh" "$program" "$driver" || fail "smoke test on Wayland"

[ "$failures" -eq 0 ] || exit 1
echo "package: $(basename "$deb") passed"

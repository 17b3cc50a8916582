#!/usr/bin/env bash
# Qt for Windows' source comes through the machine's own apt sources: the
# source entries deb_src_entries (scripts/lib/apt.sh) makes of one-line and
# deb822 files, which apt itself must read; then scripts/windows-qt.sh
# --source-only against a machine whose sources (APT_CONFIG) are two local
# archives, one without a source index, the other serving a stand-in qt6-base
# of the installed version; and again with the first alone, where it must say
# what to do.
#   qt_source.sh
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
. scripts/lib/apt.sh
for tool in apt-get dpkg-source dpkg-scansources; do
    command -v "$tool" >/dev/null || { echo "qt source: $tool is missing"; exit 1; }
done
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    { echo "qt source: qt6-base-dev is not installed"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "qt source: $*"; failed=1; }

# The entries: each kind of line and paragraph a machine may have.
etc=$scratch/etc
mkdir -p "$etc"
cat >"$etc/school.list" <<'LIST'
# The school's mirror
deb http://mirror.school.example/debian bookworm main contrib
deb [arch=amd64 signed-by=/usr/share/keyrings/school.gpg] http://mirror.school.example/security bookworm-security main  # updates
deb-src http://mirror.school.example/debian bookworm main contrib
#deb http://old.school.example/debian bookworm main
   deb	file:/srv/mirror   bookworm   main
LIST
cat >"$etc/proxy.sources" <<'SOURCES'
Types: deb
URIs: http://proxy.school.example:3142/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://off.school.example/debian
Suites: bookworm
Components: main
Enabled: no

# A vendor's, with its key inline
types: deb
uris: https://vendor.example/apt
suites: stable
components: main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZ1234567890
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
printf 'Types: deb\nURIs: http://off.example/debian\nSuites: bookworm\nComponents: main\nEnabled: no\n' >"$etc/off.sources"
printf '# nothing here\n' >"$etc/empty.list"

out=$scratch/out
said=$(deb_src_entries "$out" "$etc/school.list" "$etc/proxy.sources" "$etc/off.sources" "$etc/empty.list") ||
    fail "no entries found"
expected='http://mirror.school.example/debian bookworm main contrib
http://mirror.school.example/security bookworm-security main
file:/srv/mirror bookworm main
http://proxy.school.example:3142/debian bookworm bookworm-updates main
https://vendor.example/apt stable main'
[ "$said" = "$expected" ] || fail "entries said:"$'\n'"$said"$'\n'"expected:"$'\n'"$expected"
expected='deb-src http://mirror.school.example/debian bookworm main contrib
deb-src [arch=amd64 signed-by=/usr/share/keyrings/school.gpg] http://mirror.school.example/security bookworm-security main
deb-src file:/srv/mirror bookworm main'
[ "$(cat "$out/sources.list" 2>/dev/null)" = "$expected" ] || fail "sources.list:"$'\n'"$(cat "$out/sources.list")"
[ "$(ls "$out")" = "$(printf 'proxy.sources\nsources.list')" ] || fail "files written: $(ls "$out" | tr '\n' ' ')"
grep -q -- '-----END PGP PUBLIC KEY BLOCK-----' "$out/proxy.sources" || fail "the inline key was lost"
grep -qi 'off.school' "$out/proxy.sources" && fail "a disabled entry was kept"
[ "$(grep -ci '^types:' "$out/proxy.sources")" -eq 2 ] && ! grep -qi '^types:.*deb\( \|$\)' "$out/proxy.sources" ||
    fail "types not all deb-src: $(grep -i '^types:' "$out/proxy.sources" | tr '\n' ' ')"
# apt reads them: the source index of every entry would be fetched.
mkdir -p "$scratch/lists/partial"
uris=$(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$out" \
    -o "Dir::State::Lists=$scratch/lists" -o Debug::NoLocking=true update --print-uris 2>&1)
for index in mirror.school.example/debian/dists/bookworm/contrib/source/Sources \
    mirror.school.example/security/dists/bookworm-security/main/source/Sources \
    proxy.school.example:3142/debian/dists/bookworm-updates/main/source/Sources \
    vendor.example/apt/dists/stable/main/source/Sources; do
    grep -q "$index" <<<"$uris" || fail "apt would not fetch $index:"$'\n'"$uris"
done
grep -q '/binary-' <<<"$uris" && fail "apt would fetch package indexes too"
! deb_src_entries "$scratch/none" "$etc/empty.list" "$etc/off.sources" >/dev/null || fail "entries found in none"

# A machine of two archives: one without a source index, one with a
# stand-in source package of the installed qt6-base-dev's version.
upstream=${version%-*}
stand_in=$scratch/build/qt6-base-$upstream
mkdir -p "$stand_in/debian/source" "$scratch/archive" "$scratch/no-sources" "$scratch/machine/parts"
echo "the stand-in source" >"$stand_in/STAND-IN"
printf 'Source: qt6-base\nMaintainer: Quillfen <test@example.org>\n\nPackage: qt6-base-stand-in\nArchitecture: all\nDescription: a stand-in\n a stand-in\n' \
    >"$stand_in/debian/control"
printf 'qt6-base (%s) unstable; urgency=low\n\n  * A stand-in.\n\n -- Quillfen <test@example.org>  Thu, 01 Jan 2026 00:00:00 +0000\n' \
    "$version" >"$stand_in/debian/changelog"
echo 1.0 >"$stand_in/debian/source/format"
(cd "$scratch/build" && dpkg-source -b "qt6-base-$upstream" >/dev/null 2>&1 && mv qt6-base_* "$scratch/archive/") ||
    { echo "qt source: the stand-in package was not built"; exit 1; }
(cd "$scratch/archive" && dpkg-scansources . >Sources 2>/dev/null)
echo "deb [trusted=yes] file:$scratch/no-sources ./" >"$scratch/machine/sources.list"
printf 'Types: deb\nURIs: file:%s\nSuites: ./\nTrusted: yes\n' "$scratch/archive" >"$scratch/machine/parts/school.sources"
printf 'Dir::Etc::SourceList "%s";\nDir::Etc::SourceParts "%s";\n' \
    "$scratch/machine/sources.list" "$scratch/machine/parts" >"$scratch/apt.conf"

fetch() {
    APT_CONFIG=$scratch/apt.conf QUILLFEN_QT_CACHE=$scratch/$1 timeout 120 scripts/windows-qt.sh --source-only \
        >"$scratch/$1.out" 2>&1
}
fetch cache
status=$?
[ "$status" -eq 0 ] || fail "--source-only failed ($status):"$'\n'"$(cat "$scratch/cache.out")"
tree=$(tail -1 "$scratch/cache.out")
[ "$tree" = "$scratch/cache/source-$version/qt6-base-$upstream" ] || fail "last line: $tree"
[ -f "$tree/STAND-IN" ] || fail "the stand-in's source is not unpacked in $tree"
grep -q "^windows-qt:   file:$scratch/archive ./\$" "$scratch/cache.out" || fail "the archive used is not named"
grep -q "going on with the others" "$scratch/cache.out" || fail "the archive without sources is not reported"
[ -n "$(ls "$scratch/cache"/qt-* 2>/dev/null)" ] && fail "--source-only went on to build"

# The archive without sources alone: the source cannot come; what to do.
rm "$scratch/machine/parts/school.sources"
fetch lone
status=$?
[ "$status" -eq 1 ] || fail "with no source at all the status is $status"
grep -q "^windows-qt:   file:$scratch/no-sources ./\$" "$scratch/lone.out" || fail "the archive tried is not named"
grep -q "serves the source package qt6-base $version" "$scratch/lone.out" &&
    grep -q "deb-src entry" "$scratch/lone.out" || fail "no word on what to do:"$'\n'"$(cat "$scratch/lone.out")"
[ -e "$scratch/lone/source-$version/.complete" ] && fail "a failed fetch is marked complete"

[ "$failed" -eq 0 ] || exit 1
echo "qt source: the machine's archives as deb-src, read by apt; the source fetched past a failing archive"

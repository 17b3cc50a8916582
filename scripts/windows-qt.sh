#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package with
# Debian's MinGW-w64, once, into a cache folder outside the checkout, and
# prints that folder (the Qt prefix) as the last line of its output.
#   scripts/windows-qt.sh            # build when missing, else reuse
#   scripts/windows-qt.sh --source-only   # fetch and unpack the source, print its folder
#   QUILLFEN_QT_CACHE=DIR scripts/windows-qt.sh
#   QUILLFEN_QT_JOBS=N scripts/windows-qt.sh   # build jobs, default: the cores
# The source comes from the archives the machine's own apt sources name (its
# mirror or proxy), read as source archives.
# The folder's name carries a hash of the source version, the compiler and the
# options below, so changing any of them builds again beside the old one.
# Only what the program needs is built: Core, Gui, Widgets, Test, the Windows
# platform plugin and the Windows styles, with accessibility (UI Automation).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/apt.sh

source_only=
case ${1-} in
--source-only) source_only=1 ;;
'') ;;
*) echo "usage: scripts/windows-qt.sh [--source-only]" >&2; exit 2 ;;
esac

if [ -n "$source_only" ]; then
    scripts/install-deps.sh qt6-base-dev dpkg-dev
else
    scripts/install-deps.sh qt6-base-dev g++-mingw-w64-x86-64 mingw-w64 dpkg-dev cmake ninja-build perl
fi

note() { echo "windows-qt: $*" >&2; }

cache_root=${QUILLFEN_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillfen1}
# The same upstream version as the host's Qt tools, which the cross build runs.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)  # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
upstream=${upstream%%-*}

# Everything not needed is off; the bundled libraries are used throughout.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON
    -DFEATURE_testlib=ON  # small, and lets the Qt tests run under Wine
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_direct2d=OFF -DFEATURE_opengl=OFF
    -DINPUT_opengl=no         # FEATURE_opengl=OFF alone leaves dynamic OpenGL on
    -DFEATURE_tabletevent=OFF # MinGW has no wintab.h
    -DFEATURE_directwrite3=OFF # else QWindowsDirectWriteFontDatabase is left undefined
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_textmarkdownreader=OFF
    -DFEATURE_system_doubleconversion=OFF
)
compiler=x86_64-w64-mingw32-g++-posix
recipe_rev=1  # raise when the steps below change what is built
mkdir -p "$cache_root"
if [ -z "$source_only" ]; then
    hash=$(printf '%s\n' "$version" "$($compiler --version | head -1)" "$recipe_rev" "${options[@]}" |
        sha256sum | cut -c1-12)
    prefix=$cache_root/qt-$upstream-mingw-$hash
    # One build at a time: a second run waits for the first and then takes its
    # result.
    exec 9>"$prefix.lock"
    flock -n 9 || { note "waiting for another build of the same Qt"; flock 9; }
    if [ -f "$prefix/.complete" ]; then
        note "Qt $version for Windows is cached in $prefix"
        echo "$prefix"
        exit 0
    fi
    work=$cache_root/work-$hash
    log=$cache_root/qt-$upstream-mingw-$hash.log
    note "building Qt $version for Windows into $prefix (log: $log)"
fi
start=$(date +%s)

# The source, through a private apt configuration whose source entries are
# the machine's own archives, read as deb-src: the machine's own sources and
# lists stay as they are, and a school's mirror or proxy serves it as it
# serves the packages.
src=$cache_root/source-$version
exec 8>"$src.lock"
flock -n 8 || { note "waiting for another fetch of the same source"; flock 8; }
if [ ! -f "$src/.complete" ]; then
    rm -rf "$src"
    mkdir -p "$src/apt/sources.list.d" "$src/apt/lists/partial" "$src/apt/cache/archives/partial"
    # The files apt reads, where this machine's configuration puts them.
    source_list=/etc/apt/sources.list source_parts=/etc/apt/sources.list.d
    eval "$(apt-config shell source_list Dir::Etc::SourceList/f source_parts Dir::Etc::SourceParts/d)"
    files=("$source_list")
    for file in "$source_parts"/*; do
        [[ ${file##*/} =~ ^[A-Za-z0-9_.-]+\.(list|sources)$ ]] && files+=("$file")
    done
    if ! entries=$(deb_src_entries "$src/apt/sources.list.d" "${files[@]}"); then
        note "no archive in the machine's apt sources (${files[*]}); add the Debian archive or a mirror of it there"
        exit 1
    fi
    note "fetching the qt6-base $version source package from the machine's own archives, as deb-src:"
    sed 's/^/windows-qt:   /' <<<"$entries" >&2
    # No lock of the machine's is taken: the lists and the cache are the
    # private ones.
    apt_private=(-o Dir::Etc::SourceList=/dev/null
        -o "Dir::Etc::SourceParts=$src/apt/sources.list.d"
        -o "Dir::State::Lists=$src/apt/lists" -o "Dir::Cache=$src/apt/cache"
        -o Debug::NoLocking=true -o APT::Sandbox::User=root)
    # An archive without source indexes (a third party's) fails its part of
    # the update; the others still count.
    apt-get "${apt_options[@]}" "${apt_private[@]}" -q update >"$src/apt/update.log" 2>&1 ||
        note "some of them gave no source index; going on with the others:"
    grep -E '^(E|W):' "$src/apt/update.log" | sed 's/^/windows-qt:   /' >&2 || true
    if ! (cd "$src" && apt-get "${apt_options[@]}" "${apt_private[@]}" -q source "qt6-base=$version" >"$src/apt/source.log" 2>&1); then
        grep -E '^(E|W):' "$src/apt/source.log" | sed 's/^/windows-qt:   /' >&2 || true
        note "none of the archives above serves the source package qt6-base $version."
        note "Give one that does a deb-src entry in the machine's apt sources, the Debian"
        note "archive or the school's mirror of it: \"Types: deb deb-src\" in its .sources"
        note "file, or a \"deb-src URI SUITE main\" line beside its deb line; then run this"
        note "again. When the archive has moved on to a newer qt6-base, upgrade qt6-base-dev."
        exit 1
    fi
    touch "$src/.complete"
fi
tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[ -d "$tree" ] || { note "no unpacked source in $src"; exit 1; }
if [ -n "$source_only" ]; then
    note "the qt6-base $version source is in $tree"
    echo "$tree"
    exit 0
fi

# The cross toolchain for Qt's own build: the program's, without its static
# linking and Wine. It is copied rather than named in place: Qt records its
# path in the installed qt.toolchain.cmake, and the cache outlives a checkout.
mkdir -p "$work"
{
    echo 'set(QUILLFEN_MINGW_FOR_QT ON)'
    cat cmake/mingw-w64-x86_64.cmake
} >"$work/toolchain.cmake"

note "configuring"
cmake -S "$tree" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }

# Progress: a line at each further 5 % of the build steps, the full output in
# the log.
jobs=${QUILLFEN_QT_JOBS:-$(nproc)}
note "building with $jobs jobs"
if ! cmake --build "$work/build" --parallel "$jobs" 2>&1 | tee -a "$log" | awk -v start="$start" '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/")
            p = int(100 * n[1] / n[2])
            if (p >= last + 5) { last = p; printf "windows-qt: %3d %% (%d of %d steps, %d s)\n", p, n[1], n[2], systime() - start > "/dev/stderr" }
        }'; then
    note "the Qt build failed; the end of $log:"
    grep -v '^\[' "$log" | tail -40 >&2
    exit 1
fi
rm -rf "$prefix"
cmake --install "$work/build" >>"$log" 2>&1
# Qt's licence goes with its libraries.
cp "$tree"/LICENSES/LGPL-3.0-only.txt "$tree"/LICENSES/GPL-3.0-only.txt "$prefix"/ 2>/dev/null ||
    cp "$tree"/LICENSE.LGPL3 "$tree"/LICENSE.GPL3 "$prefix"/ 2>/dev/null || true
echo "$version" >"$prefix/.complete"
rm -rf "$work"
note "Qt for Windows built in $(($(date +%s) - start)) s"
echo "$prefix"

#!/usr/bin/env bash
# Installs the Debian packages that are missing: what building and running the
# program needs (./run.sh), that and what the tests need (./test.sh), or the
# packages named on the command line. Runs as root, or through sudo when there
# is one. Waits for another installation (a desktop's unattended-upgrades) to
# finish, and leaves no service it installs to start at boot.
#   scripts/install-deps.sh program       # the program's set
#   scripts/install-deps.sh [test]        # the program's set and the tests'
#   scripts/install-deps.sh PACKAGE...    # the packages named
set -euo pipefail
. "$(dirname "$0")/lib/apt.sh"

# Building and running the program, as ./run.sh does.
program_packages=(
    cmake g++ make            # the build
    qt6-base-dev              # Qt 6 Widgets (with PrintSupport and Qt Test)
    gettext                   # the translation catalogues: msgfmt (xgettext, msgmerge)
    fonts-liberation          # serif and sans faces where the Windows ones are missing
    fonts-dejavu-core         # the menu bar's face, a desktop's sans (else a monospace one)
    # Reading aloud: Qt's TextToSpeech for the speech module (Debian's CMake
    # files for it need qt6-declarative-dev), its speech-dispatcher plugin
    # and espeak-ng's voices.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng
    # Qt's Wayland platform, which the Debian package recommends: without it
    # the program runs on a Wayland desktop only through XWayland, where the
    # desktop has one. Eight small packages, 0.9 MB to fetch.
    qt6-wayland
)

# What ./test.sh needs on top: the tests, the checks, the Debian package, the
# Windows program and the browser edition.
test_packages=(
    ccache                    # compiles kept between test runs
    libgtest-dev libgmock-dev # GoogleTest
    clang-format              # the code format check
    xvfb xauth                # a virtual display for running the program without a desktop
    xdotool imagemagick       # the smoke test's real input events and screen reading
    valgrind                  # memcheck watching the real program end by its Exit
    desktop-file-utils appstream  # validating the desktop entry and the metainfo
    dpkg-dev lintian man-db   # the Debian package: dpkg-shlibdeps, its checks, the manual page's
    weston                    # a headless Wayland compositor to test the program in
    openbox x11-utils         # the smoke test under a window manager (xprop finds it running)
    clang libclang-rt-14-dev  # the fuzzing: clang's libFuzzer and sanitizer runtimes
    g++-mingw-w64-x86-64 mingw-w64 googletest wine64 wine  # the Windows build, tested under Wine
    ninja-build fonts-wine    # building Qt for Windows; the fonts Windows programs expect
    nsis librsvg2-bin icoutils  # the Windows installer, and the icon drawn from its SVG
    wixl msitools osslsigncode  # the Windows Installer package, and signing both
    tesseract-ocr tesseract-ocr-eng  # reading the Windows program's texts off the screen
    at-spi2-core python3-pyatspi dbus-x11  # the screen-reader test: the accessibility
                              # bus and an AT-SPI client (openbox above is its window manager)
    # The browser edition: the WebAssembly toolchain, node for its tests and
    # tools, and the three engines they drive (npm: see scripts/web-check.sh):
    # Chromium, Firefox ESR, and WebKitGTK's WebDriver with its MiniBrowser;
    # librsvg2-bin draws the app's icons (imagemagick above packs them).
    # locales: the German locale WebKitGTK takes its language from, compiled by
    # the page check into a folder of its own.
    emscripten nodejs chromium firefox-esr webkit2gtk-driver librsvg2-bin locales
    esbuild                   # the pages' scripts, style sheets and the module's loader minified
    nginx apache2             # the site served with its shipped nginx rules and .htaccess
                              # (on ports of the checks' own; neither service is left enabled)
    poppler-utils             # reading the PDF of a test's result (pdftotext, pdfinfo)
    zbar-tools                # reading the teacher's page's QR code off the screen (zbarimg)
    libxml2-utils             # xmllint, validating the SCORM packages' manifests
    speech-dispatcher espeak-ng pulseaudio pulseaudio-utils sox  # real speech recorded
)
# Debian's nodejs comes without npm; a node from elsewhere brings its own,
# which Debian's npm would not install beside.
command -v npm >/dev/null || test_packages+=(npm)

case $#:${1-} in
1:program) packages=("${program_packages[@]}") ;;
0: | 1:test) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
*) packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "Please install as root: ${missing[*]}" >&2
    exit 1
fi
enabled_before=$(mktemp)
made_policy=
trap '[ -z "$made_policy" ] || as_root rm -f /usr/sbin/policy-rc.d; rm -f "$enabled_before"' EXIT
# The packages' services (nginx and apache2 both take port 80) are not started
# by the install: the checks start the servers they need on ports of their
# own. A policy-rc.d already in place (a container's) is left as it is.
if [ ! -e /usr/sbin/policy-rc.d ]; then
    as_root sh -c 'printf "#!/bin/sh\nexit 101\n" >/usr/sbin/policy-rc.d && chmod 755 /usr/sbin/policy-rc.d'
    made_policy=1
fi
# Nor are they left to start at boot, where Debian enables them as it installs
# them: what is enabled after the install and was not before is disabled.
enabled_units >"$enabled_before"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
disable_new_units "$enabled_before"
